/*
 * Puts together a help page as one HTML string in the constructor: a table of the command
 * placeholders, a paragraph on the command's order, then a table of the menu items the caller
 * passes in. placeholderText() supplies the description for each placeholder's kind. Names,
 * captions and translated texts are escaped before they join the markup, and pageText() reads the
 * finished page back without it.
 */
#include "app/Help_Frm.h"

#include "ffmpeg/CommandBuilder.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

Help_Frm::Help_Frm(const QList<Item> &menuItems, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Help_Frm"));
    //: The help page's title
    setWindowTitle(tr("Help"));
    auto *v = new QVBoxLayout(this);
    Help_Txt = new QTextBrowser(this);
    Help_Txt->setObjectName(QStringLiteral("Help_Txt"));
    // A click on a link must not make the browser leave this page, which is set only once.
    Help_Txt->setOpenLinks(false);

    QString html;
    //: Help page: the heading over the placeholders
    html += QStringLiteral("<h3>") + tr("In a preset's command").toHtmlEscaped() + QStringLiteral("</h3><table>");
    // Both texts go into a single arg() call, so a "%1" inside a name would stay as it is. A new
    // placeholder gets its row by itself, but its description needs a case in placeholderText().
    for (const CommandPlaceholder &p : CommandPlaceholders())
        html += QStringLiteral("<tr><td><tt>%1</tt>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(p.name.toHtmlEscaped(), placeholderText(int(p.kind)).toHtmlEscaped());
    html += QStringLiteral("</table><p>")
            //: Help page, under the placeholders
            + tr("The first word is the program (ffmpeg), the last one the output file. A time range to convert is put "
                 "after ffmpeg.").toHtmlEscaped()
            + QStringLiteral("</p>");
    //: Help page: the heading over the menu's items
    html += QStringLiteral("<h3>") + tr("The menu").toHtmlEscaped() + QStringLiteral("</h3><table>");
    for (const Item &item : menuItems) {
        // "Open" with the shortcut "Ctrl+O" becomes "Open (Ctrl+O)"; without a shortcut there are
        // no empty brackets.
        const QString caption = item.shortcut.isEmpty() ? item.caption
                                                        : QStringLiteral("%1 (%2)").arg(item.caption, item.shortcut);
        // Escaped after the joining, so that the shortcut is covered too.
        html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(caption.toHtmlEscaped(), item.what.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    Help_Txt->setHtml(html);
    v->addWidget(Help_Txt, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("Help_Buttons"));
    // A Close button has the reject role, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    v->addWidget(buttons);
    resize(560, 460);
}

QString Help_Frm::pageText() const
{
    return Help_Txt->toPlainText();
}

QString Help_Frm::placeholderText(int kind)
{
    using Kind = CommandPlaceholder::Kind;
    // The kind arrives as a plain int and is cast back to the enum here.
    switch (Kind(kind)) {
    case Kind::InputFile:
        //: Help page: what [InputFile] becomes
        return tr("the input file's path");
    case Kind::OutputFolder:
        //: Help page: what [InpuFilePath] becomes (its spelling is the program's own)
        return tr("the folder outputs go to, with its trailing \"/\": the input's own, or the one chosen with Output Folder...");
    case Kind::InputName:
        //: Help page: what [InputFileName] becomes
        return tr("\"_\" and the input's name without its extension, spaces made \"_\" (\"Holiday 2014.MP4\" gives "
                  "\"_Holiday_2014\")");
    }
    // Reached by a value that has no case above; its table cell then stays empty.
    return QString();
}
