#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <optional>
#include <string>

namespace dunmerrow::lib::ui::dialog::helpdialog {

// A text browser confined to the local files of one document folder. Pages, images and style
// sheets outside the folder, and addresses of any scheme other than "file", are refused and
// logged. A clicked link to an http or https address goes to the desktop's web browser; any
// other link outside the folder is refused and logged.
//
// An address with an anchor that names a heading, or the start of the block just after a
// heading, shows that heading at the top: the help contents mark their headings with an empty
// anchor at the heading's end, which the text document gives to the block that follows.
class LocalDocumentBrowser : public QTextBrowser {
    Q_OBJECT

public:
    // docDirName: the document folder, relative to the working folder or absolute.
    explicit LocalDocumentBrowser(const std::string& docDirName, QWidget* parent = nullptr);

    // The absolute file address of the folder followed by the page file name, with the
    // anchor, when given, as its fragment.
    static QUrl pageUrl(const std::string& docDirName, const std::string& documentFileName,
                        const std::optional<std::string>& anchorName);

    // Whether the address, relative ones taken against the current page, names a file inside
    // the document folder.
    bool isInsideDocument(const QUrl& url) const;

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void showEvent(QShowEvent* event) override;

private:
    QUrl resolved(const QUrl& url) const;
    void linkClicked(const QUrl& link);
    // After the scroll to the anchor: puts the heading the anchor belongs to at the top.
    void scrollToHeading(const QString& anchorName);

    QString docRoot;
    // The anchor to show once the browser is shown (the base scrolls only when visible).
    QString anchorWhenShown;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
