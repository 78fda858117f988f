#pragma once

#include "desktop/overlay/plugin_base.h"
#include "scenes/widgets.h"

namespace Vantor {

/// The overlay plugin's class for banners and medium rectangles. A touch on one opens its store link. Media
/// that cannot be read leave the position as it was. The refresh period is left to the game.
class BannerMrecPlugin final : public OverlayPluginBase {
public:
    using OverlayPluginBase::OverlayPluginBase;

private:
    /// The views of one format, by position.
    struct Format {
        std::string name;
        Vec2 size;
        std::map<std::string, Handle<Object>> views;

        void Remove(const std::string& position);
        void Clear();
    };

    bool Perform(const std::string& method, const AndroidArguments& arguments) override;
    void ShowIconBanner(const AndroidArguments& arguments);
    void ShowImage(Format& format, const AndroidArguments& arguments);
    void ShowVideo(const AndroidArguments& arguments);

    /// An empty card in place of whatever that position showed.
    Widget AddView(Format& format, const std::string& position, const std::string& storeLink);
    Object& Root();

    Handle<Object> _root;
    Format _banners{"Banner", {960, 150}};
    Format _mrecs{"Mrec", {750, 625}};
};

} // namespace Vantor
