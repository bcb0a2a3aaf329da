#pragma once
// The numbers by which the windows ask for their pictures and texts. Written as macros so
// that the Windows resource script numbers its resources from this same file; C++ code
// uses the enum below.

#define KWARVEX_ICON_PROGRAM 1 // the program file's own icon
#define KWARVEX_ICON_OMEGA 101 // window icon of every window and the About picture

#define KWARVEX_STRING_PROGRAM 201   // "Kwarvex v1.00PL"
#define KWARVEX_STRING_COPYRIGHT 202 // copyright line
#define KWARVEX_STRING_RIGHTS 203    // rights and freeware notice

#define KWARVEX_BITMAP_DIVIDER 301
#define KWARVEX_BITMAP_SERIES_RESISTORS 302
#define KWARVEX_BITMAP_PARALLEL_RESISTORS 303
#define KWARVEX_BITMAP_SERIES_CAPACITORS 304
#define KWARVEX_BITMAP_PARALLEL_CAPACITORS 305
#define KWARVEX_BITMAP_SERIES_INDUCTORS 306
#define KWARVEX_BITMAP_PARALLEL_INDUCTORS 307
#define KWARVEX_BITMAP_FEEDBACK_LOWER 308 // a regulator's reference across R2
#define KWARVEX_BITMAP_FEEDBACK_UPPER 309 // across R1
// A bitmap drawn at twice its size, for 200 % (Windows only).
#define KWARVEX_DOUBLE_SIZE(bitmap) ((bitmap) + 1000)

#ifndef RC_INVOKED
namespace kwarvex::res {

enum id : int {
    icon_program = KWARVEX_ICON_PROGRAM,
    icon_omega = KWARVEX_ICON_OMEGA,

    string_program = KWARVEX_STRING_PROGRAM,
    string_copyright = KWARVEX_STRING_COPYRIGHT,
    string_rights = KWARVEX_STRING_RIGHTS,

    bitmap_divider = KWARVEX_BITMAP_DIVIDER,
    bitmap_series_resistors = KWARVEX_BITMAP_SERIES_RESISTORS,
    bitmap_parallel_resistors = KWARVEX_BITMAP_PARALLEL_RESISTORS,
    bitmap_series_capacitors = KWARVEX_BITMAP_SERIES_CAPACITORS,
    bitmap_parallel_capacitors = KWARVEX_BITMAP_PARALLEL_CAPACITORS,
    bitmap_series_inductors = KWARVEX_BITMAP_SERIES_INDUCTORS,
    bitmap_parallel_inductors = KWARVEX_BITMAP_PARALLEL_INDUCTORS,
    bitmap_feedback_lower = KWARVEX_BITMAP_FEEDBACK_LOWER,
    bitmap_feedback_upper = KWARVEX_BITMAP_FEEDBACK_UPPER,
};

constexpr bool is_bitmap(int id) {
    return id >= bitmap_divider && id <= bitmap_feedback_upper;
}
constexpr int double_size(int bitmap) {
    return KWARVEX_DOUBLE_SIZE(bitmap);
}

} // namespace kwarvex::res
#endif
