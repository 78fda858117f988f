/*
 * Owns the game's systems and drives them turn by turn. Frames, pauses, focus changes and the quit
 * run inside Settle, which holds saves until the turn is over. A frame goes from input through
 * messages, fixed steps, frame hooks, routines, tweens and sound to drawing, so later stages see
 * what earlier ones changed. Systems are kept in the order they were made and are found by a slot
 * number per type.
 */
#include "engine/app.h"

#include "engine/audio/mixer.h"
#include "engine/gui/gui_layer.h"
#include "engine/physics/physics.h"
#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer.h"

namespace Vantor {

App::App(const AppOptions& options)
    : dataDir(options.dataDir), assetDir(options.assetDir), clock(options.simulatedStart, options.zone),
      random(options.seed), prefs(options.dataDir), scene(*this) {
    // Made first and so destroyed last: services may hold routines, tweens and sounds to their end.
    Shared<Scheduler>();
    Shared<Tweens>();
    Shared<Mixer>();
}

App::~App() {
    Expire();
    // Closed before the scene goes, so that what dying components write is not saved; an orderly
    // quit has already saved by now.
    prefs.Close();
    DestroyScene();
    // Undelivered messages are dropped, not run, while the systems that their captures may refer
    // to still exist.
    _messages.clear();
    // Newest first: a system may rely on those that were there when it was made.
    while (!_owned.empty()) {
        // Taken out of the list before its destructor runs, so a destructor that makes another
        // system appends to a consistent list and the loop reaches that one too.
        const std::shared_ptr<void> last = std::move(_owned.back());
        _owned.pop_back();
    }
}

void App::Post(std::function<void()> message, double delaySeconds) {
    // Real time runs on during a pause but delivery does not, so a message that falls due
    // meanwhile arrives in the first frame after it.
    _messages.push_back({clock.RealTime() + delaySeconds, std::move(message)});
}

void App::RunFrame(double realSeconds) {
    if (_hasQuit) return;
    clock.Advance(realSeconds, !_isPaused);
    if (_isPaused) return;

    Settle([this] {
        scene.LoadPending();

        input.BeginFrame();
        Shared<GuiLayer>().ReadInput();
        Guarded(typeid(Pointer), [this] { Shared<Pointer>().Update(); });

        Guarded(typeid(App), [this] { onPoll.Raise(); });
        DeliverMessages();
        scene.RunFirstFrames();

        // Runs as often as the clock grants steps, which may be several times in one frame or not
        // at all.
        while (clock.TakeStep()) {
            scene.Run(scene._stepHooks, &Component::OnStep);
            Shared<Physics>().Step();
        }

        scene.Run(scene._frameHooks, &Component::OnFrame);
        Shared<Scheduler>().ResumeDue();
        Shared<Tweens>().Advance();
        Shared<Mixer>().Advance();
        Shared<GuiLayer>().RunPass();

        onDraw.Raise();

        Shared<Scheduler>().ResumeAtEndOfFrame();
        scene.EndFrame();
    });
}

void App::SetPaused(bool isPaused) {
    // Stores the new state and compares the old one in a single step; a repeated call does
    // nothing.
    if (_hasQuit || std::exchange(_isPaused, isPaused) == isPaused) return;
    Settle([this, isPaused] {
        Shared<Mixer>().Refresh();
        scene.Broadcast([isPaused](Component& component) { component.OnPause(isPaused); });
        // Asked for after the broadcast, so it includes what components store in OnPause.
        if (isPaused) prefs.Save();
    });
}

void App::SetFocused(bool hasFocus) {
    if (_hasQuit || std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    Settle([this, hasFocus] {
        scene.Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
    });
}

void App::Quit() {
    // Set before the turn, so a Quit called from OnQuit returns at once, and later frames, pauses
    // and focus changes are ignored.
    if (std::exchange(_hasQuit, true)) return;
    Settle([this] {
        scene.Broadcast([](Component& component) { component.OnQuit(); });
        DestroyScene();
        prefs.Save();
    });
}

// Numbers are shared by every App in the process, so an app may skip some; Keep fills such gaps
// with null.
std::size_t App::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

// Keeping a second value for a slot redirects lookups to it, but the first stays owned until the
// app is destroyed.
void* App::Keep(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    return _slots[slot] = _owned.emplace_back(std::move(value)).get();
}

// The list is emptied first, so a message posted during delivery waits for a later frame. Messages
// not yet due go back. At time 6, one due at 3 runs before one due at 5, and equal times keep
// their posting order.
void App::DeliverMessages() {
    std::vector<Message> due;
    for (Message& message : std::exchange(_messages, {}))
        (message.dueTime <= clock.RealTime() ? due : _messages).push_back(std::move(message));
    std::ranges::stable_sort(due, {}, &Message::dueTime);
    for (const Message& message : due) Guarded(typeid(Message), message.deliver);
}

void App::DestroyScene() {
    // A dying component may make an object on first use, which must then go too.
    do {
        scene.DestroyRoots(true);
        scene.EndFrame();
    } while (scene.ObjectCount() > 0);
}

} // namespace Vantor
