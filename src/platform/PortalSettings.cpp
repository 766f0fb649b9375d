#include "platform/PortalSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>

namespace platform {
namespace {

const QString Service = "org.freedesktop.portal.Desktop";
const QString Path = "/org/freedesktop/portal/desktop";
const QString Interface = "org.freedesktop.portal.Settings";
const QString Namespace = "org.freedesktop.appearance";
// An answer later than this is not waited for; the signal still follows changes.
constexpr int AnswerWithinMs = 3000;

struct Key {
  const char* name;
  bool DesktopWishes::*wish;
};
constexpr Key Keys[] = {{"reduced-motion", &DesktopWishes::reduceMotion},
                        {"contrast", &DesktopWishes::highContrast}};

const Key* KeyNamed(const QString& name) {
  for (const Key& key : Keys)
    if (name == QLatin1String(key.name)) return &key;
  return nullptr;
}

// A value as the portal sends it: in a variant, and Read's in one more.
QVariant Unwrapped(QVariant value) {
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

class PortalSettings::Listener : public QObject {
  Q_OBJECT

 public:
  Listener(std::function<void()> changed, const std::string& address)
      : bus(Connect(address)), changed(std::move(changed)) {
    if (!bus.isConnected()) return;
    // The whole message: a slot taking a QDBusVariant is refused while that
    // type has not yet been registered in this process.
    bus.connect(Service, Path, Interface, "SettingChanged", this, SLOT(SettingChanged(QDBusMessage)));
    auto* watcher = new QDBusServiceWatcher(Service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { ReadAll(); });
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { Take({}); });
    ReadAll();
  }
  ~Listener() override {
    if (!ownName.isEmpty()) QDBusConnection::disconnectFromBus(ownName);
  }

  DesktopWishes wishes;

 public Q_SLOTS:
  void SettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments[0].toString() != Namespace) return;
    if (const Key* key = KeyNamed(arguments[1].toString())) Set(*key, arguments[2]);
  }

 private:
  // The session bus, or a connection of this listener's own to the address.
  QDBusConnection Connect(const std::string& address) {
    if (address.empty()) return QDBusConnection::sessionBus();
    ownName = QStringLiteral("pemola-portal-%1").arg(quintptr(this));
    return QDBusConnection::connectToBus(QString::fromStdString(address), ownName);
  }

  void ReadAll() {
    for (const Key& key : Keys) Read(key, "ReadOne");
  }

  // ReadOne came with version 2 of the interface; a portal without it is asked with Read.
  void Read(const Key& key, const QString& method) {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    message << Namespace << QString(key.name);
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(message, AnswerWithinMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, &key, method](QDBusPendingCallWatcher* done) {
      done->deleteLater();
      const QDBusMessage reply = done->reply();
      if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        Set(key, reply.arguments().constFirst());
      else if (reply.errorName() == "org.freedesktop.portal.Error.NotFound")
        Set(key, 0u);
      else if (method == "ReadOne" && reply.errorName() == "org.freedesktop.DBus.Error.UnknownMethod")
        Read(key, "Read");
    });
  }

  void Set(const Key& key, const QVariant& value) {
    DesktopWishes now = wishes;
    now.*(key.wish) = Unwrapped(value).toUInt() == 1;
    Take(now);
  }

  void Take(const DesktopWishes& now) {
    if (now == wishes) return;
    wishes = now;
    if (changed) changed();
  }

  QString ownName;
  QDBusConnection bus;
  std::function<void()> changed;
};

PortalSettings::PortalSettings(std::function<void()> changed, const std::string& busAddress)
    : listener(std::make_unique<Listener>(std::move(changed), busAddress)) {}

PortalSettings::~PortalSettings() = default;

DesktopWishes PortalSettings::Wishes() const { return listener->wishes; }

}  // namespace platform

#include "PortalSettings.moc"
