// Once a frame, at most: whatever changed (new console lines, the next steps of the drawing, a
// zoom) asks for a frame, and the frame's work, given once by main.js, shows it all. Ten zoom
// keys pressed between two frames cost one drawing.

let scheduled = false;
let work = () => false;

// `frame_work(now)` returns whether it wants another frame.
export function set_frame_work(frame_work) {
  work = frame_work;
}

export function schedule_frame() {
  if (!scheduled) {
    scheduled = true;
    requestAnimationFrame(now => {
      scheduled = false;
      if (work(now)) {
        schedule_frame();
      }
    });
  }
}
