// What the opaque background layer covers, so that the frame's clear can leave it alone.
#pragma once

// The screen rectangle the opaque layer the last background drew covers whole when drawn from
// where its tiles stand now, cut to the clip rectangle; false when there is no such layer or
// its drawn tiles do not make one rectangle.
bool OpaqueCover(int& left, int& top, int& right, int& bottom);
// No opaque layer drawn since: the next clear is whole.
void ForgetOpaqueLayer();
