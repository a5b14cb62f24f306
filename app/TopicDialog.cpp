#include "app/TopicDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/DesignFont.h"

namespace keyloom {
namespace {

TTopicDialogSeam::THandler& Handler() {
    static TTopicDialogSeam::THandler handler;
    return handler;
}

}  // namespace

std::optional<QString> AskTopics(QWidget* parent, const QString& previous) {
    if (const TTopicDialogSeam::THandler handler = Handler()) {
        return handler(previous);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Suggest for a Topic"));
    dialog.setFont(DesignFont());
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("&Topic words, such as flowers or plumbing:"), &dialog);
    auto* edit = new QLineEdit(previous, &dialog);
    edit->setObjectName(QStringLiteral("EditTopics"));
    edit->selectAll();
    label->setBuddy(edit);
    edit->setAccessibleName(QStringLiteral("Topic words"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(280);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return edit->text();
}

QStringList TopicWords(const QString& line) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return line.split(separators, Qt::SkipEmptyParts);
}

void TTopicDialogSeam::SetHandler(THandler handler) {
    Handler() = std::move(handler);
}

void TTopicDialogSeam::Reset() {
    Handler() = nullptr;
}

}  // namespace keyloom
