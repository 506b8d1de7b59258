#pragma once

#include <string>

class QAbstractButton;
class QWidget;

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::page {

// Window behaviour: centring the rest reminder and closing to the system tray. The widgets
// live in a composite inside the parent and go with it; the page only points at them.
class GeneralPage {
public:
    static constexpr const char* PAGE_ID = "GeneralPreferencePage";
    static std::string getPageId() { return PAGE_ID; }

    explicit GeneralPage(QWidget* parent);
    virtual ~GeneralPage() = default;
    GeneralPage(const GeneralPage&) = delete;
    GeneralPage& operator=(const GeneralPage&) = delete;

    virtual QWidget* getComposite() const { return composite_; }
    // The widgets' values into the store, every key of the page.
    virtual void getControls(lib::persistance::IPreferenceStore& store) const;
    // The store's defaults into the widgets; the store is not changed.
    virtual void resetControls(const lib::persistance::IPreferenceStore& store);
    // The store's current values into the widgets.
    virtual void setControls(const lib::persistance::IPreferenceStore& store);

private:
    void createContents(QWidget* parent);
    bool getCentreDialogs() const;
    bool getCloseToSystemTray() const;
    void setCentreDialogs(bool centreDialogs);
    void setCloseToSystemTray(bool closeToSystemTray);

    QWidget* composite_ = nullptr;
    QAbstractButton* centreDialogsButton_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
};

}  // namespace dunmerrow::maravane::view::page
