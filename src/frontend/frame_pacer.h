#pragma once
// Holds the window loop at a steady frame rate when presenting a frame does not wait for the
// display (vsync not offered or not honoured, as on a virtual X server): without it the loop
// draws as fast as it can and burns a whole core. With vsync the wait is already spent in
// presenting and the pacer asks for none.
namespace frontend {

class FramePacer {
 public:
  explicit FramePacer(double frames_per_second = 60.0);

  // Called before each frame with the time now in seconds; returns how long to sleep first so
  // that frames begin one period apart. A loop that fell a whole period behind starts afresh
  // rather than rushing frames to catch up.
  double before_frame(double now);

 private:
  double period_;
  double next_ = -1.0;
};

}  // namespace frontend
