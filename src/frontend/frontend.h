#pragma once
// The SDL2 view over the engine layer.
