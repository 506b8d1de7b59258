#pragma once

#include <string>

class QAbstractButton;
class QWidget;

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::page {

// How usage is measured: by activity (idle time counts as rest) or by elapsed time. The
// widgets live in a composite inside the parent and go with it; the page only points at them.
class UsagePage {
public:
    static constexpr const char* PAGE_ID = "UsagePreferencePage";
    static std::string getPageId() { return PAGE_ID; }

    explicit UsagePage(QWidget* parent);
    virtual ~UsagePage() = default;
    UsagePage(const UsagePage&) = delete;
    UsagePage& operator=(const UsagePage&) = delete;

    virtual QWidget* getComposite() const { return composite_; }
    // The widgets' values into the store, every key of the page.
    virtual void getControls(lib::persistance::IPreferenceStore& store) const;
    // The store's defaults into the widgets; the store is not changed.
    virtual void resetControls(const lib::persistance::IPreferenceStore& store);
    // The store's current values into the widgets.
    virtual void setControls(const lib::persistance::IPreferenceStore& store);

private:
    void createContents(QWidget* parent);
    bool getAccountForInactivity() const;
    void setAccountForInactivity(bool accountForInactivity);

    QWidget* composite_ = nullptr;
    QAbstractButton* activityButton_ = nullptr;
    QAbstractButton* periodButton_ = nullptr;
};

}  // namespace dunmerrow::maravane::view::page
