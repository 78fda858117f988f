/*
 * Creates, fills and deletes OpenGL ES objects behind the owning classes. Name holds the object's
 * id, and the constructors here obtain it from the driver before they configure anything. Program
 * builds its shaders through ReadSource and Compile, and throws when a file, a compilation or the
 * link fails. Most of the other calls act on whatever is bound, so methods bind their own object
 * first and leave it bound afterwards.
 */
#include "engine/render/gl.h"

#include "core/files.h"
#include "core/strings.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Vantor::Gl {
namespace {

void DeleteShader(GLuint id) {
    glDeleteShader(id);
}
using Shader = Name<DeleteShader>;

// Adapts the glGen functions, which fill an array, to return a single id that can initialise Name.
GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return id;
}

// Calls itself for included files, so they may include others. A path is taken relative to the
// folder of the file that names it.
std::string ReadSource(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read the shader {}", file.string()));

    std::string source;
    for (const std::string_view line : Split(*text, '\n')) {
        // The directive must start the line. Splitting at the quotes leaves the file name as piece
        // 1.
        if (line.starts_with("#include \""))
            source += ReadSource(file.parent_path() / Split(line, '"')[1]);
        else
            source.append(line).push_back('\n');
    }
    return source;
}

// The driver cuts a longer log to fit and ends it with a zero.
std::string InfoLog(GLuint id, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 2048> text{};
    read(id, text.size(), nullptr, text.data());
    return text.data();
}

Shader Compile(GLenum stage, const std::filesystem::path& file, std::string_view prelude) {
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, ReadSource(file));
    const char* text = source.c_str();

    // Held by an owner from the start, so the throw below still deletes the shader.
    Shader shader(glCreateShader(stage));
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(
            fmt::format("{}: {}", file.string(), InfoLog(shader.Id(), glGetShaderInfoLog)));
    return shader;
}

} // namespace

// These wrappers give the deleters the one signature that Name accepts; most of the GL calls want
// a count and a pointer instead.
void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}
void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}

// The base class owns the program before the body runs, so an exception from Compile or the link
// check still deletes it.
Program::Program(const std::filesystem::path& assetDir, std::string_view vertexFile,
                 std::string_view fragmentFile, std::string_view prelude)
    : Name(glCreateProgram()) {
    const Shader vertex = Compile(GL_VERTEX_SHADER, assetDir / "shaders" / vertexFile, prelude);
    const Shader fragment = Compile(GL_FRAGMENT_SHADER, assetDir / "shaders" / fragmentFile, prelude);
    // The shader owners end with this constructor. OpenGL keeps an attached shader until its
    // program is deleted, so that does no harm.
    glAttachShader(Id(), vertex.Id());
    glAttachShader(Id(), fragment.Id());
    glLinkProgram(Id());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error(
            fmt::format("{} with {}: {}", vertexFile, fragmentFile, InfoLog(Id(), glGetProgramInfoLog)));
}

Buffer::Buffer(GLenum target) : Name(Generate(glGenBuffers)), _target(target) {}

VertexArray::VertexArray() : Name(Generate(glGenVertexArrays)) {}

// The buffer must be bound before the loop, because glVertexAttribPointer records the current
// GL_ARRAY_BUFFER in the bound vertex array. Afterwards binding the array alone is enough to draw.
void VertexArray::Describe(const Buffer& buffer, std::size_t stride,
                           std::initializer_list<Attribute> attributes, Rate rate) const {
    Bind();
    buffer.Bind();
    for (const Attribute& input : attributes) {
        glEnableVertexAttribArray(input.location);
        // Types other than float are normalised, so an unsigned byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(input.location, input.components, input.type, input.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(input.offset));
        // A divisor of 1 moves to the next element once an instance, 0 once a vertex.
        glVertexAttribDivisor(input.location, rate == Rate::PerInstance ? 1 : 0);
    }
}

Texture::Texture(glm::ivec2 size, GLenum format, int levels) : Name(Generate(glGenTextures)), _size(size) {
    SetParameter(GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    SetParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    SetParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Relies on SetParameter having bound the texture. This storage is immutable, so a different
    // size or level count takes a new Texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
}

// The chosen unit stays active, and later texture calls act on it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

// Writes level 0 alone; a texture with mipmaps needs them generated again afterwards.
void Texture::Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels, GLenum layout) const {
    Bind();
    // The default alignment is 4, with which rows of five one-byte pixels would be read as eight
    // bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetParameter(GLenum name, GLint value) const {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

// With 0 samples the storage is an ordinary, single-sampled one.
Renderbuffer::Renderbuffer(glm::ivec2 size, GLenum format, int samples) : Name(Generate(glGenRenderbuffers)) {
    glBindRenderbuffer(GL_RENDERBUFFER, Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

Framebuffer::Framebuffer() : Name(Generate(glGenFramebuffers)) {}

void Framebuffer::Attach(GLenum attachment, const Texture& texture) const {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

void Framebuffer::Attach(GLenum attachment, const Renderbuffer& buffer) const {
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

bool IsSoftware() {
    // Lower case lets the names below match however the driver spells them. A context must be
    // current for the query.
    const std::string driver = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                               [&](const char* name) { return driver.find(name) != std::string::npos; });
}

} // namespace Vantor::Gl
