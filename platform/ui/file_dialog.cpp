/*
 * Lets the user browse folders for a file to open or save, and hands back its whole path.
 * `ShowFolder` fills the lists at the start and again for each change of folder or file type, and
 * keeps `m_files` and `m_subfolders` in step with the list boxes, so that a selected index finds
 * its name. It takes its patterns from the selected file type, so the types must be filled and one
 * selected first. `OnOK` tells a pattern, a folder and a file apart, and ends the dialog only for
 * a file that passes `MayAccept` and `ReadControls`.
 */
#include "platform/ui/file_dialog.h"

#include <algorithm>
#include <filesystem>

#include <fnmatch.h>
#include <strings.h>

#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/ui/desktop.h"

namespace lumox {
namespace {

namespace fs = std::filesystem;

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// `<=` lets a separator at the very end produce a last empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A path that cannot be examined counts as no folder instead of throwing.
bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Absolute, and without "." or ".." or a final '/'.
std::string WholePath(const fs::path& path) {
    // The path is normalised as text, without following links: "/home/a/.." becomes "/home/",
    // whose empty last name is then dropped to give "/home". The parent of the root is the root,
    // so "/" stays "/".
    std::error_code ignored;
    const fs::path whole = fs::absolute(path, ignored).lexically_normal();
    return whole.has_filename() ? whole : whole.parent_path();
}

// Names that start with a dot are skipped. An error ends the listing with the names found so far,
// so a folder that cannot be opened gives an empty list.
template <class Wanted>
std::vector<std::string> ListEntries(const std::string& folder, const Wanted& wanted) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!name.starts_with('.') && wanted(entry->path())) names.push_back(std::move(name));
    }
    // Names that differ only in case are ordered by their bytes, so "A.txt" comes before "a.txt"
    // whatever order the disk gives.
    std::ranges::sort(names, [](const std::string& a, const std::string& b) {
        const int order = strcasecmp(a.c_str(), b.c_str());
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

void Fill(CItemList& list, const std::vector<std::string>& items) {
    list.ResetContent();
    for (const std::string& item : items) list.AddString(item);
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& folder, std::string_view patterns) {
    const std::vector<std::string> each = Split(patterns, ';');
    return ListEntries(folder, [&](const fs::path& path) {
        const auto matches = [&](const std::string& pattern) {
            // To `fnmatch`, "*.*" would demand a dot and so miss "README"; here it takes every
            // name.
            return pattern == "*.*" || fnmatch(pattern.c_str(), path.filename().c_str(), FNM_CASEFOLD) == 0;
        };
        return std::ranges::any_of(each, matches) && FileExists(path.native());
    });
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
    std::vector<std::string> names = ListEntries(folder, IsFolder);
    // `ListEntries` drops names with a leading dot, so ".." is added here, after the sort, to stay
    // first.
    if (WholePath(folder) != "/") names.insert(names.begin(), "..");
    return names;
}

layout::Item layout::FileBrowser(bool showName) {
    constexpr Size kListSize{180, 170};
    const std::vector<Item> name{Label(IDC_FILE_NAME_LABEL, "File &Name:"), Edit(IDC_FILE_NAME).Grow()};
    const std::vector<Item> folder{Label("Folder:"), Label(IDC_FILE_FOLDER).Grow()};
    // Without a name row its controls must still exist, since the handlers read and set the name
    // and `GetDlgItem` throws for a missing control. Hidden controls keep their room, so the stack
    // lays them under the folder row.
    return Column({
        showName ? Grid({name, folder}) : Stack({Row(name).Hidden(), Row(folder)}),
        Row({Column({Label("&Files:"), ListBox(IDC_FILE_LIST, kListSize).Grow()}).Gap(3).Grow(),
             Column({Label("F&olders:"), ListBox(IDC_FILE_FOLDER_LIST, kListSize).Grow()}).Gap(3).Grow()})
            .Grow(),
        Row({Label("List Files of &Type:"), ComboBox(IDC_FILE_TYPES).Grow()}),
    });
}

CFileDialog::CFileDialog(FileDialogOptions options, CWnd* parent)
    : CDialog(options.templateId.value_or(0), parent), m_options(std::move(options)) {
    // Types are read in pairs up to the first empty description: "Text|*.txt||" splits into
    // "Text", "*.txt", "" and "", which stores one type. The fallback keeps `m_types` from being
    // empty, because `ShowFolder` looks up the selected type with `at`.
    const std::vector<std::string> parts = Split(m_options.filter, '|');
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) m_types.push_back({parts[i], parts[i + 1]});
    if (m_types.empty()) m_types.push_back({"All Files", "*.*"});

    MapMessages(this, {
                          {SelChanged(IDC_FILE_LIST), &CFileDialog::OnFileSelected},
                          {DoubleClicked(IDC_FILE_LIST), &CFileDialog::OnOK},
                          {DoubleClicked(IDC_FILE_FOLDER_LIST), &CFileDialog::OnFolderOpened},
                          {SelChanged(IDC_FILE_TYPES), &CFileDialog::OnTypeChosen},
                      });
}

DialogTemplate CFileDialog::LoadTemplate() const {
    using namespace layout;
    if (m_options.templateId) return CDialog::LoadTemplate();
    return Dialog(m_options.save ? "Save As" : "Open",
                  Row({FileBrowser(), Column({Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel")})}).Gap(10));
}

void CFileDialog::OnInitDialog() {
    if (!m_options.title.empty()) SetWindowText(m_options.title);
    auto& types = Control<CComboBox>(IDC_FILE_TYPES);
    for (const FileType& type : m_types) types.AddString(type.description);
    types.SetCurSel(0);

    // A path that is no folder counts as a file if its parent is a folder, whether or not the file
    // exists: "/tmp/new.txt" shows "/tmp" with "new.txt" in the field. If the parent is no folder
    // either, the working directory is shown.
    const fs::path initial = WholePath(m_options.initialPath.empty() ? "." : m_options.initialPath);
    const bool namesFile = !IsFolder(initial) && IsFolder(initial.parent_path());
    ShowFolder(namesFile ? initial.parent_path().native() : WholePath(IsFolder(initial) ? initial : "."));
    if (namesFile) {
        SetDlgItemText(IDC_FILE_NAME, initial.filename().native());
        Control<CEdit>(IDC_FILE_NAME).SelectAll();  // so that typing replaces it
        const auto listed = std::ranges::find(m_files, initial.filename().native());
        Control<CListBox>(IDC_FILE_LIST).SetCurSel(static_cast<int>(listed - m_files.begin()));
    }
    CDialog::OnInitDialog();
}

void CFileDialog::ShowFolder(const std::string& folder) {
    m_folder = folder;
    m_files = ListFiles(m_folder, m_types.at(Control<CComboBox>(IDC_FILE_TYPES).GetCurSel()).patterns);
    m_subfolders = ListSubfolders(m_folder);
    Fill(Control<CListBox>(IDC_FILE_LIST), m_files);
    Fill(Control<CListBox>(IDC_FILE_FOLDER_LIST), m_subfolders);
    Control<CStatic>(IDC_FILE_FOLDER).ShowPath(m_folder);
}

std::optional<std::string> CFileDialog::SelectedFile() const {
    const int index = Control<CListBox>(IDC_FILE_LIST).GetCurSel();
    if (index == CListBox::kNoSelection) return std::nullopt;
    return fs::path(m_folder) / m_files.at(index);
}

void CFileDialog::OnFileSelected() {
    // Losing the selection leaves the typed name alone, but derived dialogs are told either way.
    if (SelectedFile()) SetDlgItemText(IDC_FILE_NAME, GetDlgItemText(IDC_FILE_LIST));
    OnFileSelChanged();
}

void CFileDialog::OnFolderOpened() {
    const int index = Control<CListBox>(IDC_FILE_FOLDER_LIST).GetCurSel();
    if (index == CListBox::kNoSelection) return;
    ShowFolder(WholePath(fs::path(m_folder) / m_subfolders.at(index)));
    OnFileSelChanged();
}

void CFileDialog::OnTypeChosen() {
    ShowFolder(m_folder);
    OnFileSelChanged();
}

void CFileDialog::OnOK() {
    // Enter in the folder list opens the selected folder, and the dialog stays.
    if (GetDlgItem(IDC_FILE_FOLDER_LIST).HasFocus()) return OnFolderOpened();
    const std::string name = GetDlgItemText(IDC_FILE_NAME);
    if (name.empty()) return;

    // A name that is not UTF-8 does not survive the edit, so a listed file is taken from the list.
    const bool listed = name == GetDlgItemText(IDC_FILE_LIST);
    // A pattern, such as the "*.txt" that the dialog may open with, names no file.
    if (!listed && name.find('*') != std::string::npos) {
        ReturnFocusTo(GetDlgItem(IDC_FILE_NAME));
        return Control<CEdit>(IDC_FILE_NAME).SelectAll();
    }
    // Joining with an absolute name discards `m_folder`, so "/etc/hosts" can be typed from
    // anywhere, while "../a.txt" starts from the folder shown.
    std::string path = listed ? SelectedFile().value_or(name) : WholePath(fs::path(m_folder) / name);
    if (IsFolder(path)) {
        SetDlgItemText(IDC_FILE_NAME, "");
        ShowFolder(path);
        return OnFileSelChanged();
    }
    // Saving "notes" with the default "txt" gives "notes.txt", but opening an existing "README"
    // takes it as it is. This comes before `MayAccept`, which must ask about the final name.
    const bool isComplete = !ExtensionOf(path).empty() || (!m_options.save && FileExists(path));
    if (!isComplete && !m_options.defaultExtension.empty()) path += "." + m_options.defaultExtension;
    if (!MayAccept(path) || !ReadControls()) return;
    m_path = path;
    EndDialog(IDOK);
}

bool CFileDialog::MayAccept(const std::string& path) {
    const std::string caption = GetWindowText();
    if (m_options.save) {
        // Any answer but Yes keeps the dialog open.
        return !FileExists(path) || MessageBox(path + "\nThis file already exists. Replace it?",
                                               {.buttons = MessageButtons::YesNo, .caption = caption}) == IDYES;
    }
    if (!m_options.mustExist || FileExists(path)) return true;
    MessageBox(path + "\nCannot find this file.", {.caption = caption});
    return false;
}

std::optional<std::string> ChooseFile(FileDialogOptions options) {
    CFileDialog dialog(std::move(options));
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.GetPathName();
}

}  // namespace lumox
