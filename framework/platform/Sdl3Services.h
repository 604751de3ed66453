#pragma once

#include <string>

namespace VRA::Platform::Sdl3 {

bool TraySupported();
// Starts SDL's camera subsystem on its first run when SDL has camera drivers.
bool CameraSupported();
// Starts the camera subsystem once per process; later calls repeat the first answer.
bool EnsureCameraSubsystem();
bool CameraSubsystemRunning();
// True for SDL's "offscreen" and "dummy" video drivers.
bool HeadlessVideoDriverActive();
// SDL's error text; empty when none.
std::string LastSdlError();
// Throws PlatformException(operation, SDL's error text) when SDL reported failure.
void ThrowUnlessSdlSucceeded(bool succeeded, const std::string& operation);
// A text SDL handed out, empty for none.
std::string TextOrEmpty(const char* text);

}  // namespace VRA::Platform::Sdl3
