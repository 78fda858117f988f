/*
 * Creates the sound, rating and settings components as scene objects of their own, then builds the
 * dialog that drives them. The switches and buttons call the settings manager, which in turn
 * receives the switches' images and the names of the on and off icons. The button actions hold
 * references to the managers, so those must live as long as the panel.
 */
#include "scenes/screens/settings_screen.h"

#include "game/feedback/native_rate_us.h"
#include "game/feedback/settings_manager.h"
#include "game/feedback/sound_manager.h"

namespace Vantor {
namespace {

// All three sources share the manager's object, and the music is the one set to loop.
SoundManager& AddSoundManager(Scene& scene) {
    Object& object = scene.Create("SoundManager");
    auto& sound = object.Add<SoundManager>();
    sound.coinAddAS = object.Add<AudioSource>("coin_add");
    sound.buttonAS = object.Add<AudioSource>("click");
    sound.gameBGSoundAS = object.Add<AudioSource>("music");
    sound.gameBGSoundAS->loop = true;
    return sound;
}

/// A captioned button; gives the image that shows its state.
Image& AddSwitch(const Widget& well, const std::string& caption, float x, Widget::Action toggle) {
    // The caption also makes the names: "Sound" gives "SoundCaption", "ToggleSound" and
    // "SoundImage". The image starts without a sprite, as its state is not known here.
    well.Paragraph(caption + "Caption", caption, 42, At({x, -106}, {230, 60}));
    const Widget button = well.PlainButton("Toggle" + caption, ButtonSprite(Tone::Calm),
                                           At({x, 30}, {180, 180}), std::move(toggle));
    return button.Icon(caption + "Image", {}, At({0, 6}, {116, 116}));
}

} // namespace

Object& BuildSettings(Widget parent, const Settings& settings) {
    Scene& scene = parent.GetObject().GetApp().scene;
    SoundManager& sound = AddSoundManager(scene);
    scene.Create("NativeRateUs").Add<NativeRateUs>();

    auto& manager = scene.Create("SettingsManager").Add<SettingsManager>();
    // A link that is not a string in the settings becomes an empty one instead of stopping the
    // build.
    manager.androidPrivacyLink = settings.values["links"]["privacy"].AsString().value_or("");
    manager.androidRateUsLink = settings.values["links"]["rateUs"].AsString().value_or("");
    manager.SoundOnIcon = "sound_on";
    manager.SoundOffIcon = "sound_off";
    manager.MusicOnIcon = "music_on";
    manager.MusicOffIcon = "music_off";
    manager.VibOnIcon = "vibration_on";
    manager.VibOffIcon = "vibration_off";

    const Dialog panel(parent, "SettingsPanel", "Settings", {900, 920});
    // In a well 760 wide, buttons of 180 at -240, 0 and 240 leave 60 between them and 50 at each
    // end.
    const Widget well = panel.Frame("Switches", "panel_inset", At({0, 160}, {760, 340}));
    manager.soundImage = AddSwitch(well, "Sound", -240, [&manager] { manager.ToggleSound(); });
    manager.musicImage = AddSwitch(well, "Music", 0, [&manager] { manager.ToggleMusic(); });
    manager.vibrationImage = AddSwitch(well, "Vibration", 240, [&manager] { manager.ToggleVibration(); });

    panel.TextButton(
        "RateUS", "Rate us", Tone::Go, At({0, -125}, {560, 140}), [&manager] { manager.RateUS(); }, "star");
    panel.TextButton(
        "Privacy", "Privacy", Tone::Special, At({0, -295}, {560, 140}), [&manager] { manager.Privacy(); },
        "shield");
    // Runs after the panel is hidden; the click's source sits on the sound manager's object,
    // outside the panel.
    panel.CloseButton([&sound] { sound.PlayButtonSound(); });
    // The root includes the shade, so showing it brings up the dimming and the dialog together.
    return panel.Root();
}

} // namespace Vantor
