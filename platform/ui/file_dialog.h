// The open and save dialog. It never changes the working directory, and keeps the case of names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/layout.h"

namespace lumox {

enum : int {
    IDC_FILE_FOLDER = 1088,
    IDC_FILE_NAME_LABEL = 1090,
    IDC_FILE_LIST = 1120,
    IDC_FILE_FOLDER_LIST = 1121,
    IDC_FILE_TYPES = 1136,
    IDC_FILE_NAME = 1152,
};

struct FileDialogOptions {
    bool save = false;      // asks before a file is replaced
    bool mustExist = true;  // for opening
    std::string title;      // in place of the template's caption
    // "Text Files|*.txt|Pictures|*.bmp;*.gif||". Patterns match in any case.
    std::string filter;
    std::string defaultExtension;  // without its dot; added to a name that has none
    std::string initialPath;       // a file, or a folder; without one, the working directory
    // A template of the current module that holds `layout::FileBrowser()`, OK and Cancel.
    std::optional<int> templateId;
};

class CFileDialog : public CDialog {
public:
    explicit CFileDialog(FileDialogOptions options, CWnd* parent = nullptr);

    // After IDOK: the whole path.
    const std::string& GetPathName() const { return m_path; }

protected:
    // The whole path of the entry that is selected in the file list.
    std::optional<std::string> SelectedFile() const;
    // The user has selected another file, or none by changing the folder or the file type.
    virtual void OnFileSelChanged() {}

    DialogTemplate LoadTemplate() const override;
    void OnInitDialog() override;
    // Goes to the folder that was typed, or ends with the file.
    void OnOK() override;

private:
    struct FileType {
        std::string description;
        std::string patterns;
    };

    void ShowFolder(const std::string& folder);
    void OnFileSelected();
    void OnFolderOpened();
    void OnTypeChosen();
    bool MayAccept(const std::string& path);

    FileDialogOptions m_options;
    std::vector<FileType> m_types;
    std::string m_folder;
    std::vector<std::string> m_files;
    std::vector<std::string> m_subfolders;
    std::string m_path;
};

// Runs the plain dialog. Nothing when it is cancelled.
std::optional<std::string> ChooseFile(FileDialogOptions options);

// The names in `folder`, sorted, of the files that match one of `patterns` ("*.bmp;*.gif").
std::vector<std::string> ListFiles(const std::string& folder, std::string_view patterns);
// The names of its subfolders, sorted, after ".." unless it is the root.
std::vector<std::string> ListSubfolders(const std::string& folder);

namespace layout {

// The file name, the lists of files and folders, and the file types.
// A dialog that works from the list alone has the name hidden.
Item FileBrowser(bool showName = true);

}  // namespace layout
}  // namespace lumox
