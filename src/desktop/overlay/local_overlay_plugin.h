#pragma once

namespace Vantor {

class App;
class LocalAndroidBridge;

/// Answers the overlay plugin's two class names with promotions drawn in the window.
void AddOverlayPlugin(App& app, LocalAndroidBridge& bridge);

} // namespace Vantor
