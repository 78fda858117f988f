#pragma once

namespace Vantor {

class App;
class Window;

/// Runs and draws frames until the window is closed or SIGINT or SIGTERM arrives, then quits the app in
/// order.
void RunUntilQuit(App& app, Window& window);

} // namespace Vantor
