#pragma once

#include "engine/app.h"
#include "services/android_bridge.h"

namespace Vantor {

/// What the two classes of the local overlay plugin share. Each is both the class and its single instance.
class OverlayPluginBase : public AndroidObject,
                          public Tracked,
                          public std::enable_shared_from_this<OverlayPluginBase> {
public:
    explicit OverlayPluginBase(App& app) : _app(app) {}

    /// Throws for an unknown method, for arguments of another number or type, and while told to fail.
    AndroidValue Call(const std::string& method, const AndroidArguments& arguments) final;

protected:
    /// False when there is no such method.
    virtual bool Perform(const std::string& method, const AndroidArguments& arguments) = 0;

    /// The arguments, which must be of exactly these types.
    template <class... Types> static std::tuple<Types...> Unpack(const AndroidArguments& arguments) {
        if (arguments.size() != sizeof...(Types)) throw std::invalid_argument("wrong number of arguments");
        [[maybe_unused]] auto next = arguments.begin();
        return std::tuple<Types...>{std::get<Types>(*next++)...};
    }

    /// Texts come from a remote document; this keeps as much of one as could be read anyway.
    static std::string Shortened(std::string_view text);

    bool IsSilent() const;

    /// Reaches the object that "initialize" named, in the next frame.
    void Send(std::string message, std::string text = {});

    /// A new canvas that outlives scene loads. Banners lie just behind a full-screen promotion.
    Object& MakeCanvas(std::string name, bool isFullScreen) const;

    App& _app;

private:
    std::string _receiver;
};

} // namespace Vantor
