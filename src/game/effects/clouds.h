#pragma once

#include "engine/scene/object.h"

namespace Vantor {

/// Sends a cloud across the sky every few seconds.
class CloudSpawner final : public Component {
public:
    std::vector<Template> cloudPrefabs;
    std::vector<Handle<Object>> pointA; ///< Where clouds start.
    std::vector<Handle<Object>> pointB; ///< Where they end.
    float spawnInterval = 3;
    float minSpeed = 0.5f;
    float maxSpeed = 2;

private:
    void OnFirstFrame() override { Start(SpawnClouds()); }
    Routine SpawnClouds();
};

/// Carries its object to a destination, and destroys it there.
class CloudMover final : public Component {
public:
    Handle<Object> target;
    float moveSpeed = 1;

private:
    void OnFrame() override;
};

} // namespace Vantor
