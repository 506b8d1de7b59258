#pragma once

#include <QDialog>

#include <vector>

class QStackedWidget;
class QTreeWidget;

namespace dunmerrow::lib::persistance {
class PreferenceStore;
}
namespace dunmerrow::lib::ui::preference {
class ExtPreferencePage;
}
namespace dunmerrow::lib::ui::window {
class TitleArea;
}

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog: a list of pages at the left, at the right a title area with the
// selected page's title and image over the page (with its Help, Restore Defaults and Apply
// buttons), and OK and Cancel at the bottom. A page's controls are made the first time it is
// selected; the first page is selected when the dialog is shown.
//
// OK asks every page whose controls exist for its values (performOk, in page order), then
// saves the store once when it holds unsaved changes; a failed save is shown in an error box
// and the dialog closes with the values still in the store. Cancel asks the made pages to
// cancel and writes nothing. Apply on a page writes that page into the store, never the file.
class PreferenceDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* SAVE_ERROR_TITLE = "Problem Saving Preferences";
    static constexpr const char* SAVE_ERROR_MESSAGE =
        "A problem was encountered saving the page {0}.\n{1}";

    explicit PreferenceDialog(lib::persistance::PreferenceStore& store, QWidget* parent = nullptr);

    // Adds a page at the end of the list; the dialog takes it over.
    void addPage(lib::ui::preference::ExtPreferencePage* page);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    lib::ui::preference::ExtPreferencePage* page(int index) const { return pages_.at(index); }
    // -1 before a page has been selected.
    int currentPageIndex() const;
    // Selects the page, making its controls the first time.
    void selectPage(int index);

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage(int index);
    void saveStore();

    lib::persistance::PreferenceStore& store_;
    std::vector<lib::ui::preference::ExtPreferencePage*> pages_;
    QTreeWidget* tree_;
    lib::ui::window::TitleArea* titleArea_;
    QStackedWidget* stack_;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
