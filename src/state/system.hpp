// What the game asks of the system it runs on: the kind of operating system and device. This
// build runs on Linux desktops; tests may pretend to be another system to check the branches
// the game takes elsewhere (the console's, the phones').
#pragma once

namespace game {

enum class OsKind { Windows, MacOS, Linux, Android, IOS, XboxOne };
enum class DeviceKind { Desktop, Phone, Tablet, Console };

OsKind os_type();
DeviceKind device_type();
void pretend_system_for_tests(OsKind os, DeviceKind device);
void stop_pretending_system();

inline bool on_console() { return os_type() == OsKind::XboxOne; }
inline bool on_phone_os() { return os_type() == OsKind::Android || os_type() == OsKind::IOS; }

}  // namespace game
