#pragma once

#include "core/math.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <span>
#include <string_view>
#include <utility>

/// Owners of OpenGL ES 3.0 objects. Each is made, used and destroyed while its context is current.
namespace Vantor::Gl {

/// Deletes an object's name with `Delete`, once.
template <void (*Delete)(GLuint)> class Name {
public:
    explicit Name(GLuint id) : _id(id) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() {
        if (_id) Delete(_id);
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id;
};

void DeleteProgram(GLuint id);
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteFramebuffer(GLuint id);

class Program : public Name<DeleteProgram> {
public:
    /// Links two files of `assetDir/shaders`. The version line, a default precision and then `prelude` go
    /// before each, and a line `#include "file"` is replaced by that file. Throws `std::runtime_error` with
    /// the file's name and the driver's message.
    Program(const std::filesystem::path& assetDir, std::string_view vertexFile, std::string_view fragmentFile,
            std::string_view prelude = {});

    void Use() const { glUseProgram(Id()); }
    GLint Location(const char* uniform) const { return glGetUniformLocation(Id(), uniform); }

    /// The program must be in use.
    void Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
    }
};

class Buffer : public Name<DeleteBuffer> {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

    void Bind() const { glBindBuffer(_target, Id()); }

    /// Binds the buffer and replaces its contents with those of a vector, array or span.
    template <class Items> void Upload(const Items& items, GLenum usage = GL_STATIC_DRAW) const {
        const auto bytes = std::as_bytes(std::span(items));
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GLenum _target;
};

/// Where a shader's input lies in a buffer. Whole-number types are read as fractions of their range.
struct Attribute {
    GLuint location;
    int components;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

class VertexArray : public Name<DeleteVertexArray> {
public:
    enum class Rate { PerVertex, PerInstance };

    VertexArray();

    void Bind() const { glBindVertexArray(Id()); }

    /// Binds the array and points these inputs at `buffer`.
    void Describe(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                  Rate rate = Rate::PerVertex) const;
};

/// Two-dimensional and of a fixed size; filtered linearly and clamped at first. Making one binds it.
class Texture : public Name<DeleteTexture> {
public:
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, int levels = 1);

    glm::ivec2 Size() const { return _size; }
    void Bind(int unit = 0) const;

    /// These bind the texture to unit 0. Rows of `pixels` are bytes, tightly packed.
    void Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels, GLenum layout = GL_RGBA) const;
    void SetParameter(GLenum name, GLint value) const;

private:
    glm::ivec2 _size;
};

class Renderbuffer : public Name<DeleteRenderbuffer> {
public:
    Renderbuffer(glm::ivec2 size, GLenum format, int samples = 0);
};

class Framebuffer : public Name<DeleteFramebuffer> {
public:
    Framebuffer();

    void Bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, Id()); }

    /// These bind the framebuffer.
    void Attach(GLenum attachment, const Texture& texture) const;
    void Attach(GLenum attachment, const Renderbuffer& buffer) const;
};

/// Whether the processor does the drawing, so that every pixel touched has its price.
bool IsSoftware();

} // namespace Vantor::Gl
