/*
 * A test app that serves the example media itself and starts cross promotion on a document built
 * from text. Creatives go into a document, Start publishes it, restarts the app and waits for the
 * manager, and the test then works through named scene elements. Opened links, ad impressions and
 * results collect in public lists, which Start does not clear.
 */
#pragma once

#include "cross_promo/cross_promo_manager.h"
#include "desktop/desktop_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "scenes/cross_promo_setup.h"
#include "support/example_campaign.h"
#include "support/measured_app.h"

namespace Vantor::CrossPromo {

/// Measurement and cross-promotion on the local services, with the example's media on a loopback server.
class PromoApp : public MeasuredApp {
public:
    PromoApp() { ServeExampleCampaign(server); }

    /// `members` is JSON text; `media` names a file of the example.
    std::string Creative(const std::string& id, const std::string& media,
                         const std::string& members = "") const {
        // The file ending decides the media type and the asset member that holds its address.
        const bool isVideo = media.ends_with(".mp4") || media.ends_with(".webm");
        // Doubled braces are literal ones for fmt. For "ad" and "poster.jpg" this gives an object
        // with adId "ad", mediaType "image" and an imageUrl, followed by the extra members.
        // Nothing is escaped, so the caller must pass valid JSON members.
        return fmt::format(R"({{"adId":"{}","mediaType":"{}","assets":{{"{}":"{}"}}{}{}}})", id,
                           isVideo ? "video" : "image", isVideo ? "videoUrl" : "imageUrl",
                           server.Url("/media/" + media), members.empty() ? "" : ",", members);
    }

    static std::string Document(const std::vector<std::string>& creatives, const std::string& settings = "") {
        std::string list;
        for (const std::string& creative : creatives) list += (list.empty() ? "" : ",") + creative;
        // The settings are placed directly before the enabled member, so text passed in must end
        // with a comma.
        return R"({"globalSettings":{)" + settings + R"("enabled":true},"campaigns":[{"campaignId":"c",)" +
               R"("active":true,"creatives":[)" + list + "]}]}";
    }

    void Publish(const std::string& document) {
        options.remote = folder.Path() / "remote.json";
        // The document is stored as a string inside the outer JSON, under the key that the manager
        // reads. A running app does not see it until it fetches again.
        WriteFile(options.remote, Json(Json::Map{{DocumentKey, document}}).Dump());
    }

    /// Starts the app afresh, and runs it until the manager is ready.
    CrossPromoManager& Start(const std::string& document) {
        Publish(document);
        Restart();
        // Taken after Restart, which replaces the app. The listeners are attached to the new one
        // before promotion starts, so that no impression is missed.
        App& app = **this;
        DesktopDevice::Of(app).onOpenUrl.Listen(app,
                                                [this](const std::string& url) { opened.push_back(url); });
        CrossPromoManager::OnAdImpression(app).Listen(
            app, [this](const std::string& id, AdType) { shown.push_back(id); });

        bool isReady = false;
        // Replaces the start action to learn when it has finished. The callback writes to a local
        // variable, which is why the method runs the app until the flag is set.
        Launch().startCrossPromo = [&] { CrossPromoManager::Init(app, [&] { isReady = true; }); };
        RunUntil(*this, [&] { return isReady; });
        return *CrossPromoManager::Instance(app);
    }

    ResultAction KeepResult() {
        return [this](AdResult result) { results.push_back(result); };
    }

    bool Shows(std::string_view name) const { return (*this)->scene.FindNamed(name) != nullptr; }
    // The element must be in the scene and carry a Text; use Shows first when that is in question.
    std::string TextOf(std::string_view name) const {
        return Handle<Object>((*this)->scene.FindNamed(name))->Get<Text>()->text;
    }

    /// Touches the middle of the element; false when it is not shown.
    bool Tap(std::string_view name) {
        const Object* element = (*this)->scene.FindNamed(name);
        if (!element) return false;
        // The centre is in the canvas's world coordinates, while the pointer expects screen
        // coordinates.
        const Vec2 point =
            FindAbove<Canvas>(*element)->ToScreen(element->Get<Rect>()->WorldBounds().Center());
        (*this)->input.Press(0, point);
        (*this)->input.Release(0, point);
        // Gives the touch time to be handled. These frames also advance the clock, which timing
        // checks have to allow for.
        Frames(4);
        return true;
    }

    LoopbackServer server;
    std::vector<std::string> opened, shown;
    std::vector<AdResult> results;
};

} // namespace Vantor::CrossPromo
