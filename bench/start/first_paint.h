// A Qt plug-in that ends its program once the named widget has been painted, printing the peak of
// the program's memory in kilobytes.
#pragma once

#include <QGenericPlugin>

class FirstPaint final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint.json")

public:
    QObject* create(const QString& key, const QString& widget) override;
};
