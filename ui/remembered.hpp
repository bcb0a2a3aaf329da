#pragma once
// What the tool windows remember of their inputs between runs, in a small file beside the
// sets' file. It is not the user's data: a line that does not read is passed over, and a
// lost or damaged file only brings the windows' defaults back, never a message.

#include <map>
#include <string>
#include <string_view>

namespace kwarvex::ui {

inline constexpr std::string_view inputs_file_name = "okna.txt";

struct remembered_inputs {
    bool read = false; // the file was looked for, this run
    // By the window's and the control's names: "frm_dobor.txt_wartosc" → "4k99"; a list's
    // or a check box's choice as its number.
    std::map<std::string, std::string, std::less<>> values;
};

// The file's lines "name=value"; anything else, and a value with a control character, is
// passed over.
std::map<std::string, std::string, std::less<>> read_inputs(std::string_view text);
std::string write_inputs(const std::map<std::string, std::string, std::less<>>& values);

} // namespace kwarvex::ui
