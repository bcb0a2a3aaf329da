/*
 * Gives the windows what they need from Windows itself: message boxes, file and text questions,
 * opening a URL, the user's locale and contrast settings, and control names for accessibility.
 * system_services gathers the functions into one table of callbacks, which WinMain hands to the
 * main window. Functions that take a window_port cast it to form_window to reach the native
 * handle. Text is widened on the way to Windows and narrowed on the way back. Several system
 * functions are looked up by name at run time, and where one is missing the caller gets a fallback
 * dialog or an answer that means "no" or "cancelled".
 */
#include "win32/services.hpp"

#include "sysinfo/files.hpp"
#include "sysinfo/sysinfo.hpp"
#include "win32/form_window.hpp"
#include "win32/system_library.hpp"
#include "win32/text.hpp"

#include <algorithm>
#include <commctrl.h>
#include <commdlg.h>
#include <cwchar>
#include <initguid.h>
#include <oleacc.h>
#include <shellapi.h>

namespace kwarvex::win32 {

namespace {

// MSAA's annotation service, made once on the thread of the windows; null where the
// system has none.
IAccPropServices* annotation_service() {
    // The static is filled by the first call only, so a failure is remembered too: after a null
    // there is no second attempt.
    static IAccPropServices* const service = [] {
        auto* initialise =
            system_function<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        auto* create =
            system_function<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        IAccPropServices* made = nullptr;
        // The checks run left to right: COM must be initialised on this thread before an object
        // can be created. A thread already initialised the same way answers S_FALSE, which FAILED
        // lets through.
        if (!initialise || !create || FAILED(initialise(nullptr, COINIT_APARTMENTTHREADED)) ||
            FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return made;
    }();
    return service;
}

// The common dialog to open or save a file; none where it was cancelled or is missing.
std::optional<std::string> choose_file(const ui::window_port& over, const ui::file_question& q) {
    auto* const open =
        system_function<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    auto* const save =
        system_function<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    // Filled with NULs and one longer than the longest name copied in, so the name is always
    // terminated. An empty suggestion leaves a NUL first, and the dialog opens with no name.
    std::wstring path(32768, L'\0');
    const std::wstring name = widen(q.suggested);
    std::copy(name.begin(),
              name.begin() + static_cast<std::ptrdiff_t>(std::min(name.size(), path.size() - 1)),
              path.begin());
    const std::wstring caption = widen(q.title);
    const std::wstring folder = widen(q.folder);
    // "Name (*.csv;*.tsv)\0*.csv;*.tsv\0", and a second NUL after the last.
    std::wstring filters;
    for (const ui::file_filter& f : q.filters) {
        std::wstring patterns = widen(f.patterns);
        // Patterns come separated by spaces, but the dialog wants semicolons: "*.csv *.tsv"
        // becomes "*.csv;*.tsv", used both in the visible name and as the filter itself.
        std::replace(patterns.begin(), patterns.end(), L' ', L';');
        filters.append(widen(f.name)).append(L" (").append(patterns).append(L")");
        filters.push_back(L'\0');
        filters.append(patterns);
        filters.push_back(L'\0');
    }
    filters.push_back(L'\0');
    OPENFILENAMEW chosen{};
    chosen.lStructSize = sizeof chosen;
    // The cast is unchecked, here and in the functions below: the window_port passed in must be a
    // form_window. The structure holds bare pointers, so path, filters, caption and folder have to
    // outlive the call.
    chosen.hwndOwner = static_cast<const form_window&>(over).hwnd();
    chosen.lpstrFilter = q.filters.empty() ? nullptr : filters.c_str();
    chosen.lpstrFile = path.data();
    chosen.nMaxFile = static_cast<DWORD>(path.size());
    chosen.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    chosen.lpstrTitle = caption.c_str();
    // Added when the user types a name without an extension while saving: "wynik" is returned as
    // "wynik.txt".
    chosen.lpstrDefExt = q.to_write ? L"txt" : nullptr;
    chosen.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (q.to_write ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    // Only the function this question needs has to exist. Cancelling and failing both return
    // FALSE, so the caller can't tell them apart.
    const bool done = q.to_write ? save && save(&chosen) : open && open(&chosen);
    if (!done) {
        return std::nullopt;
    }
    // The buffer keeps its full 32768 characters after the call; cut it at the first NUL so the
    // padding doesn't become part of the path.
    path.resize(std::wcslen(path.c_str()));
    return narrow(path);
}

ui::local_time now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

void show_message(const ui::window_port& over, const ui::message& m) {
    HWND owner = static_cast<const form_window&>(over).hwnd();
    // Any other icon value gives 0, a box without an icon.
    const UINT icon = m.icon == ui::message_icon::warning    ? MB_ICONEXCLAMATION
                      : m.icon == ui::message_icon::question ? MB_ICONQUESTION
                                                             : 0;
    MessageBoxW(owner, widen(m.text).c_str(), widen(m.title).c_str(), MB_OK | icon);
}

// The system's own "Tak" and "Nie", in the user's language.
bool ask(const ui::window_port& over, const ui::message& m) {
    HWND owner = static_cast<const form_window&>(over).hwnd();
    // Anything but IDYES counts as "no", including the 0 that MessageBoxW returns on failure.
    return MessageBoxW(owner, widen(m.text).c_str(), widen(m.title).c_str(),
                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// "Zapisz", "Nie zapisuj" and "Anuluj" in a task dialog of the common controls the
// manifest names (loaded already); Esc is "Anuluj". Where there is none, the system's
// "Tak", "Nie" and "Anuluj".
ui::save_answer ask_to_save(const ui::window_port& over, const ui::message& m) {
    HWND owner = static_cast<const form_window&>(over).hwnd();
    const std::wstring text = widen(m.text), title = widen(m.title);
    auto* const task_dialog = function_in<decltype(TaskDialogIndirect)*>(
        GetModuleHandleW(L"comctl32.dll"), "TaskDialogIndirect");
    int chosen = 0;
    if (task_dialog) {
        // Named variables, because the button array keeps only pointers to their text while the
        // dialog is open.
        const std::wstring save = widen(ui::save_button), discard = widen(ui::discard_button),
                           cancel = widen(ui::cancel_button);
        const TASKDIALOG_BUTTON buttons[] = {
            {IDYES, save.c_str()}, {IDNO, discard.c_str()}, {IDCANCEL, cancel.c_str()}};
        TASKDIALOGCONFIG config{};
        config.cbSize = sizeof config;
        config.hwndParent = owner;
        // The first flag lets Esc and the close box end the dialog with IDCANCEL; the second makes
        // it read hMainIcon as an icon handle instead of a resource.
        config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_USE_HICON_MAIN;
        config.pszWindowTitle = title.c_str();
        config.hMainIcon = LoadIconW(nullptr, IDI_QUESTION);
        config.pszContent = text.c_str();
        config.cButtons = 3;
        config.pButtons = buttons;
        config.nDefaultButton = IDYES;
        if (FAILED(task_dialog(&config, &chosen, nullptr, nullptr))) {
            // A dialog that could not be shown counts as "Anuluj", so unsaved work is never
            // discarded without an answer.
            chosen = IDCANCEL;
        }
    } else {
        chosen = MessageBoxW(owner, text.c_str(), title.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    return chosen == IDYES  ? ui::save_answer::save
           : chosen == IDNO ? ui::save_answer::discard
                            : ui::save_answer::cancel;
}

// The URL goes to the shell as a document to open, never through a command line.
bool open_url(const std::string& url) {
    static auto* const shell_execute =
        system_function<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shell_execute) {
        return false;
    }
    const auto done = reinterpret_cast<INT_PTR>(
        shell_execute(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW returns a number dressed as a handle: above 32 is success, 32 and below are
    // error codes.
    return done > 32;
}

std::string decimal_separator() {
    wchar_t separator[8] = {};
    // The count returned includes the closing NUL: "," gives 2, an empty separator 1 and a failure
    // 0. The last two fall back to a point.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) {
        return ".";
    }
    return narrow(separator);
}

bool high_contrast() {
    HIGHCONTRASTW scheme{};
    scheme.cbSize = sizeof scheme;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof scheme, &scheme, 0) &&
           (scheme.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// Sets the name that accessibility tools read for the control's own window, without changing its
// visible text. False where there is no annotation service or it refuses.
bool annotate_name(const ui::window_port& w, const ui::control& c, const std::string& name) {
    HWND window = static_cast<const form_window&>(w).control(c).hwnd;
    IAccPropServices* service = annotation_service();
    return service && SUCCEEDED(service->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF,
                                                        PROPID_ACC_NAME, widen(name).c_str()));
}

} // namespace

// A line of text asked in a small dialog made in memory: the question, its box, "OK" and
// "Anuluj"; Enter is "OK", Esc "Anuluj".
class text_question {
public:
    text_question(std::wstring_view title, std::wstring_view question) {
        word(0); // a DLGTEMPLATE, below, before its items
        header(title);
        item(SS_LEFT, 7, 7, 226, 10, -1, 0x0082, question);
        item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 20, 226, 13, answer_box, 0x0081, {});
        // In dialog units, the buttons end flush with the box above: 183 + 50 = 233 = 7 + 226,
        // which leaves a margin of 7 in the width of 240.
        item(BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 41, 50, 14, IDOK, 0x0080, L"OK");
        item(BS_PUSHBUTTON | WS_TABSTOP, 183, 41, 50, 14, IDCANCEL, 0x0080,
             widen(ui::cancel_button));
    }

    // Runs modally, so st can live on this stack frame while the procedure writes to it. "OK" on
    // an empty box returns an empty string; cancelling, or a dialog that could not be made,
    // returns none.
    std::optional<std::string> ask(HWND owner, const std::string& initial) {
        state st{widen(initial), {}, false};
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                reinterpret_cast<const DLGTEMPLATE*>(words_.data()), owner,
                                procedure, reinterpret_cast<LPARAM>(&st));
        return st.done ? std::optional(narrow(st.typed)) : std::nullopt;
    }

private:
    static constexpr int answer_box = 100;
    struct state {
        std::wstring initial, typed;
        bool done;
    };
    // The whole template as 16-bit words. Windows reads it by position, so the order of the calls
    // that append to it is its format.
    std::vector<WORD> words_;

    void word(WORD w) { words_.push_back(w); }
    // Low word first, as a DWORD lies in memory: 0x00010002 is stored as 0x0002, 0x0001.
    void dword(DWORD d) {
        word(LOWORD(d));
        word(HIWORD(d));
    }
    // An empty text still writes its NUL, which is how the template says "no text".
    void text(std::wstring_view t) {
        words_.insert(words_.end(), t.begin(), t.end());
        word(0);
    }
    // Each item must start on a DWORD boundary. The header takes 26 words plus the title's length,
    // so a title of 5 letters gives 31 and one word of padding is added.
    void align() {
        if (words_.size() % 2 != 0) {
            word(0);
        }
    }
    void header(std::wstring_view title) {
        words_.clear();
        dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        dword(0);
        // Must equal the number of item() calls in the constructor.
        word(4); // items
        for (const short v : {0, 0, 240, 62}) {
            word(static_cast<WORD>(v));
        }
        word(0); // no menu
        word(0); // the standard class
        text(title);
        // The point size and typeface are read only because DS_SETFONT is set; the flag and these
        // two fields go together.
        word(8);
        text(L"MS Shell Dlg");
    }
    void item(DWORD style, short x, short y, short cx, short cy, int id, WORD cls,
              std::wstring_view caption) {
        align();
        dword(style | WS_CHILD | WS_VISIBLE);
        dword(0);
        for (const short v : {x, y, cx, cy}) {
            word(static_cast<WORD>(v));
        }
        word(static_cast<WORD>(id));
        // 0xFFFF says that the next word is the number of a predefined window class, not the first
        // letter of a class name.
        word(0xFFFF);
        word(cls);
        text(caption);
        word(0); // no creation data
    }

    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
        // Null until WM_INITDIALOG stores the pointer. Messages can arrive before that, so the
        // command branch checks st first.
        auto* st = reinterpret_cast<state*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            st = reinterpret_cast<state*>(l);
            HWND box = GetDlgItem(dialog, answer_box);
            SetWindowTextW(box, st->initial.c_str());
            SendMessageW(box, EM_SETSEL, 0, -1);
            SetFocus(box);
            return FALSE; // the focus is set
        }
        if (message == WM_COMMAND && st && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
            if (LOWORD(w) == IDOK) {
                HWND box = GetDlgItem(dialog, answer_box);
                // One character more than the length, for the NUL that GetWindowTextW writes; the
                // resize then drops it by using the count returned.
                std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
                typed.resize(static_cast<std::size_t>(
                    GetWindowTextW(box, typed.data(), static_cast<int>(typed.size()))));
                st->typed = std::move(typed);
                st->done = true;
            }
            EndDialog(dialog, LOWORD(w));
            return TRUE;
        }
        return FALSE;
    }
};

std::optional<std::string> ask_text(const ui::window_port& over, const ui::message& m,
                                    const std::string& initial) {
    text_question q(widen(m.title), widen(m.text));
    return q.ask(static_cast<const form_window&>(over).hwnd(), initial);
}

// Members given as {} are left empty here, so whoever uses the table must test those before
// calling them.
ui::services system_services() {
    return {
        .now = now,
        .show_message = show_message,
        .open_url = open_url,
        .launch_system_info =
            [] {
                // One platform object serves as all three arguments, and this local keeps it alive
                // until the launch returns.
                const auto platform = sysinfo::make_platform();
                return sysinfo::launch_system_info(*platform, *platform, *platform);
            },
        .decimal_separator = decimal_separator,
        .high_contrast = high_contrast,
        .annotate_name = annotate_name,
        .make_worker = {},
        .uptime = {},
        .ask = ask,
        .ask_to_save = ask_to_save,
        .ask_text = ask_text,
        .choose_file = choose_file,
        .documents_folder = [] { return sysinfo::windows_documents_folder(); },
        .sets_folder = [] { return sysinfo::windows_settings_folder(); },
        .files = {},
    };
}

} // namespace kwarvex::win32
