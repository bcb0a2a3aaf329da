#pragma once
// The numbers by which the windows ask for their pictures and texts.

namespace kwarvex::res {

enum id : int {
    icon_program = 1, // the program file's own icon
    icon_omega = 101, // window icon of both windows and the About picture

    string_program = 201,   // "Kwarvex v1.00PL"
    string_copyright = 202, // copyright line
    string_rights = 203,    // rights and freeware notice

    bitmap_divider = 301,
    bitmap_series_resistors = 302,
    bitmap_parallel_resistors = 303,
    bitmap_series_capacitors = 304,
    bitmap_parallel_capacitors = 305,
    bitmap_series_inductors = 306,
    bitmap_parallel_inductors = 307,
};

} // namespace kwarvex::res
