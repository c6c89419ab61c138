// The particle looks under reduced motion: no bursts of sparkles or confetti, while smoke and
// fire, which tell a stove's state, still show.
#include "frontend/particle_painter.h"

#include <gtest/gtest.h>

#include "frontend/frontend_test_support.h"
#include "frontend/sdl_handles.h"

namespace frontend {
namespace {

class ParticlePainterTest : public testing::SdlTest {
 protected:
  // Pixels an effect of this look paints at its start onto a black square.
  int painted(const std::string& look, bool calm) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 160, 160, 32, SDL_PIXELFORMAT_RGBA8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888));
    SDL_FillRect(white.get(), nullptr, 0xffffffffu);
    SDL_Texture* dot = SDL_CreateTextureFromSurface(renderer, white.get());
    SDL_SetTextureBlendMode(dot, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    engine::ParticleEffect effect;
    effect.effect = look;
    ParticlePainter::draw(renderer, dot, effect, {80, 80}, 60, calm);
    SDL_RenderPresent(renderer);
    int lit = 0;
    const auto* pixels = static_cast<const Uint32*>(target->pixels);
    for (int i = 0; i < 160 * 160; ++i) lit += (pixels[i] & 0xffffff00u) != 0 ? 1 : 0;
    SDL_DestroyTexture(dot);
    SDL_DestroyRenderer(renderer);
    return lit;
  }
};

TEST_F(ParticlePainterTest, ReducedMotionDrawsNoBurstsButStillTheSmokeAndFireOfAStove) {
  for (const char* burst : {"sparkle", "confetti"}) {
    EXPECT_GT(painted(burst, false), 0) << burst;
    EXPECT_EQ(painted(burst, true), 0) << burst;
  }
  for (const char* state : {"smoke", "fire"}) EXPECT_GT(painted(state, true), 0) << state;
}

}  // namespace
}  // namespace frontend
