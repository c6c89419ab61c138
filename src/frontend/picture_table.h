#pragma once
// The picture table lives in the engine layer, where both programs check the level data's
// pictures against it; the view draws from it under these names.
#include "platform/picture_table.h"

namespace frontend {

using engine::game_picture_table;
using engine::LayerKind;
using engine::PictureEntry;
using engine::PictureFit;
using engine::PictureLayer;
using engine::PictureTable;
using engine::ShapeKind;
using engine::Tint;

}  // namespace frontend
