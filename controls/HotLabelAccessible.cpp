#include "controls/HotLabelAccessible.h"

#include <QAccessibleWidget>

#include "controls/HotLabel.h"

namespace keyloom {
namespace {

class THotLabelAccessible : public QAccessibleWidget {
  public:
    explicit THotLabelAccessible(THotLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) {
            return Label()->text();
        }
        return own;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            Label()->Press();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    THotLabel* Label() const { return static_cast<THotLabel*>(widget()); }
};

QAccessibleInterface* HotLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("keyloom::THotLabel") && object && object->isWidgetType()) {
        return new THotLabelAccessible(static_cast<THotLabel*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallHotLabelAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(HotLabelFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace keyloom
