#include "framework/input/SensorBase.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Devices::Sensors::Detail {

void ThrowSensorNotSupported()
{
    throw System::InvalidOperationException(
        "The sensor is not supported on this device. Check IsSupported before accessing CurrentValue.");
}

void ThrowSensorBaseDisposed()
{
    throw System::ObjectDisposedException("SensorBase");
}

}  // namespace Microsoft::Devices::Sensors::Detail
