#pragma once

#include "core/random.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"

namespace Vantor {

struct AppOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    std::uint64_t seed = 0;
    std::optional<UtcTime> simulatedStart; ///< Absent: the machine's wall clock.
    TimeZone zone;
};

/// Owns everything that the game is made of. Destroying it and making another on the same data folder is
/// a true restart.
class App final : public Tracked {
public:
    explicit App(const AppOptions& options);
    ~App();

    const std::filesystem::path dataDir;
    const std::filesystem::path assetDir;
    Clock clock;
    Random random;
    Prefs prefs;
    Input input;
    Scene scene;

    Vec2 screenSize{540, 960}; ///< In pixels.
    std::optional<int> targetFrameRate;

    /// Raised early in each frame, for whatever must poll: transfers, local services.
    Event<> onPoll;

    /// Raised when the frame is ready to be drawn.
    Event<> onDraw;

    /// Raised at the end of each turn of the game (a frame, a pause, a resume, a focus change or the quit),
    /// once the store holds what the turn asked to save. A kill leaves the store as at one of these instants.
    Event<> onSettled;

    /// The app's one `T`, made on first use, from the app if it takes one. This is where the engine's
    /// systems and all class-wide fields live.
    template <class T> T& Shared() {
        const std::size_t slot = SlotOf<T>();
        if (void* existing = Lookup(slot)) return *static_cast<T*>(existing);
        if constexpr (std::is_constructible_v<T, App&> && !std::is_aggregate_v<T>)
            return *static_cast<T*>(Keep(slot, std::make_shared<T>(*this)));
        else
            return *static_cast<T*>(Keep(slot, std::make_shared<T>()));
    }

    /// Installs the implementation of an outside service: `app.Provide<AdKit, LocalAdKit>(app)`.
    template <class Interface, class Implementation, class... Args> Implementation& Provide(Args&&... args) {
        const auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Keep(SlotOf<Interface>(), std::shared_ptr<Interface>(service));
        return *service;
    }

    /// Null when none was provided.
    template <class Interface> Interface* FindService() const {
        return static_cast<Interface*>(Lookup(SlotOf<Interface>()));
    }

    /// Throws when none was provided.
    template <class Interface> Interface& Service() const {
        if (auto* service = FindService<Interface>()) return *service;
        throw std::logic_error(std::string("no service was provided for ") + typeid(Interface).name());
    }

    /// How a service answers: the message runs early in a later frame, after a delay in real time.
    void Post(std::function<void()> message, double delaySeconds = 0);

    /// Runs one frame. While the app is paused, only the real and wall clocks move.
    void RunFrame(double realSeconds);

    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);
    bool IsPaused() const { return _isPaused; }
    bool HasFocus() const { return _hasFocus; }

    /// True while a turn of the game runs, until its saves are made.
    bool IsInTurn() const { return _isInTurn; }

    /// An orderly end: `OnQuit`, every object destroyed, a last save. An app destroyed without it keeps
    /// only what was already saved, as after a kill.
    void Quit();

private:
    struct Message {
        double dueTime;
        std::function<void()> deliver;
    };

    template <class T> static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void* Lookup(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    void* Keep(std::size_t slot, std::shared_ptr<void> value);

    void DeliverMessages();
    void DestroyScene();

    /// Runs a turn of the game with its saves held until its end, so that the file never holds part of it.
    /// A turn begun within another, such as a quit asked for during a frame, is part of it.
    template <class Turn> void Settle(Turn&& turn) {
        if (_isInTurn) return turn();
        struct Running {
            bool& isInTurn;
            explicit Running(bool& flag) : isInTurn(flag) { isInTurn = true; }
            ~Running() { isInTurn = false; }
        };
        {
            const Running running(_isInTurn);
            const Prefs::Hold wholeTurn(prefs);
            turn();
        }
        onSettled.Raise();
    }

    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<Message> _messages;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _hasQuit = false;
    bool _isInTurn = false;
};

} // namespace Vantor
