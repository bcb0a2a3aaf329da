#pragma once
// Services whose clock, messages, links, System Information and screen-reader names the
// Windows tests hold, and a message pump for what is posted.

#include "win32/form_window.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kwarvex::win32 {

struct fakes {
    ui::local_time now{2001, 1, 29, 9, 5, 30};
    std::vector<ui::message> messages;
    std::vector<std::string> opened;
    bool url_opens = true;
    int launches = 0;
    bool tool_starts = true;
    std::string separator = ",";
    bool high_contrast = false;
    std::map<HWND, std::string> names; // for screen readers, by window
    // The message box takes the activation while it is open, as a real one does.
    bool message_takes_focus = false;
    std::string sets_folder;                // empty: none known
    std::optional<std::string> chosen_file; // what a file dialog gives; none: cancelled
    std::vector<std::string> text_questions;
    std::optional<std::string> typed_answer;
    std::vector<ui::file_question> asked_files;
    std::vector<std::string> questions;
    bool answer = true;
    // What "Zapisać zmiany w zestawach?" is answered.
    ui::save_answer save_answer_given = ui::save_answer::cancel;

    ui::services make() {
        return {
            .now = [this] { return now; },
            .show_message =
                [this](const ui::window_port& over, const ui::message& m) {
                    HWND owner = static_cast<const form_window&>(over).hwnd();
                    messages.push_back(m);
                    if (message_takes_focus) {
                        HWND box = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                                   40, 20, owner, nullptr, nullptr, nullptr);
                        SetActiveWindow(box);
                        DestroyWindow(box);
                    }
                },
            .open_url =
                [this](const std::string& url) {
                    opened.push_back(url);
                    return url_opens;
                },
            .launch_system_info =
                [this] {
                    ++launches;
                    return tool_starts;
                },
            .decimal_separator = [this] { return separator; },
            .high_contrast = [this] { return high_contrast; },
            // Recorded, and refused as Wine refuses it: the windows work on without it.
            .annotate_name =
                [this](const ui::window_port& w, const ui::control& c, const std::string& name) {
                    names[static_cast<const form_window&>(w).control(c).hwnd] = name;
                    return false;
                },
            .make_worker = {},
            .uptime = {},
            .ask =
                [this](const ui::window_port&, const ui::message& m) {
                    questions.push_back(m.text);
                    return answer;
                },
            .ask_to_save =
                [this](const ui::window_port&, const ui::message& m) {
                    questions.push_back(m.text);
                    return save_answer_given;
                },
            .ask_text =
                [this](const ui::window_port&, const ui::message& m, const std::string&) {
                    text_questions.push_back(m.text);
                    return typed_answer;
                },
            .choose_file =
                [this](const ui::window_port&, const ui::file_question& q) {
                    asked_files.push_back(q);
                    return chosen_file;
                },
            .documents_folder = [] { return std::string("/home/technik/Dokumenty"); },
            .sets_folder = [this] { return sets_folder; },
            .files = {},
        };
    }
};

// Sent messages pass through the window procedures at once; posted ones need a pump.
// Through the dialog manager, as the program's own loop does.
inline void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT) {
            form_window::dispatch(msg);
        }
    }
}

// Pumps while `running` says a search runs, until it has delivered, as the program's loop
// would; false past a generous limit.
template <class Running>
bool delivered(Running&& running) {
    const DWORD start = GetTickCount();
    while (running()) {
        if (GetTickCount() - start > 20000) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        pump();
    }
    return true;
}

} // namespace kwarvex::win32
