// The size of the screen in pixels, the one definition shared by the
// graphics operations (devices/graph.h) and the hosts (platform/host.h).
#pragma once

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
