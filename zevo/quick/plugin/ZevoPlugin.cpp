// The QML module's plugin, for a zevo of shared libraries: the engine loads it from the module's
// folder on `import Zevo`.  A static zevo has no plugin; the program calls RegisterQuickTypes.
#include <QQmlExtensionPlugin>

#include "zevo/quick/QuickChart.h"

class ZevoPlugin : public QQmlExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

 public:
  using QQmlExtensionPlugin::QQmlExtensionPlugin;
  void registerTypes(const char*) override { zevo::RegisterQuickTypes(); }
};

#include "ZevoPlugin.moc"
