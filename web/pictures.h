// Small pictures of a board on the saw, drawn at a setting's angle, as SVG for the page; the
// page's style sheet colours them by their classes (pic-...), in light and dark alike.
#ifndef WEB_PICTURES_H
#define WEB_PICTURES_H

#include <cstdio>

/// The board on the table seen from above, its long edge against the miter gauge face and the
/// blade at `miter_gauge` degrees from the face (its size: a negative setting is set without
/// its sign); the kept piece on the acute side, the offcut on the obtuse one.
void write_gauge_picture(std::FILE* out, double miter_gauge);

/// The board seen along the cut, `face_up` ("outside face up") written over it, the blade
/// tilted `tilt` degrees from vertical (its size) and leaning away from the kept piece.
void write_tilt_picture(std::FILE* out, double tilt, const char* face_up);

#endif  // WEB_PICTURES_H
