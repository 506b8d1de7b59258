#pragma once

#include <QMetaObject>

#include <array>
#include <span>
#include <string>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QWidget;

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::page {

// Rest breaks: on or off, the usage, rest and delay times (chosen from fixed lists) and
// whether a rest may be cancelled or delayed. Turning rest breaks off greys the times and
// options but keeps their values. The widgets live in a composite inside the parent and go
// with it; the page only points at them.
//
// The texts are found under the part of the page id after its first "." (the whole id when
// it has none), so "PreferencePage.RestPreferencePage" and "WizardPage.RestPreferencePage"
// both read "RestPreferencePage...".
class RestPage {
public:
    static constexpr const char* PAGE_ID = "RestPreferencePage";
    static std::string getPageId() { return PAGE_ID; }

    // Minutes.
    static constexpr std::array USAGE_TIME_LIST{120, 90, 60, 45, 30};
    static constexpr std::array REST_TIME_LIST{15, 10, 5, 1};
    static constexpr std::array DELAY_TIME_LIST{10, 5, 2, 1};

    RestPage(QWidget* parent, const std::string& pageId);
    virtual ~RestPage();
    RestPage(const RestPage&) = delete;
    RestPage& operator=(const RestPage&) = delete;

    virtual QWidget* getComposite() const { return composite_; }
    // The widgets' values into the store, every key of the page.
    virtual void getControls(lib::persistance::IPreferenceStore& store) const;
    // The store's defaults into the widgets; the store is not changed.
    virtual void resetControls(const lib::persistance::IPreferenceStore& store);
    // The store's current values into the widgets.
    virtual void setControls(const lib::persistance::IPreferenceStore& store);

protected:
    // Builds nothing: for pages that call createContents with their own lists.
    RestPage() = default;

    virtual void createContents(QWidget* parent, const std::string& pageId,
                                std::span<const int> usageItems, std::span<const int> restItems,
                                std::span<const int> delayItems);

    virtual bool getCanCancelRests() const;
    virtual bool getCanDelayRests() const;
    virtual int getDelayTime() const;
    virtual int getRestTime() const;
    virtual bool getRestsEnabled() const;
    virtual int getUsageTime() const;
    virtual void setCanCancelRests(bool canCancelRests);
    virtual void setCanDelayRests(bool canDelayRests);
    // A time no item shows logs a warning and selects the first item.
    virtual void setDelayTime(int delayTime);
    virtual void setRestTime(int restTime);
    virtual void setRestsEnabled(bool restsEnabled);
    virtual void setUsageTime(int usageTime);

private:
    void reflectEnabledState();

    QWidget* composite_ = nullptr;
    QAbstractButton* restsEnabledButton_ = nullptr;
    QGroupBox* timesGroup_ = nullptr;
    QComboBox* usageTimeCombo_ = nullptr;
    QComboBox* restTimeCombo_ = nullptr;
    QComboBox* delayTimeCombo_ = nullptr;
    QGroupBox* optionsGroup_ = nullptr;
    QAbstractButton* canCancelRestsButton_ = nullptr;
    QAbstractButton* canDelayRestsButton_ = nullptr;
    QMetaObject::Connection enabledConnection_;
};

}  // namespace dunmerrow::maravane::view::page
