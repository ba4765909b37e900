/*
 * Replies with the list that the device profiles hold under the caller's device_id.
 */
#include "ServerFunction.h"

PUBLIC_SERVER_FUNCTION(get_device_profile) {
    return {{"CVars", Call.Data("DeviceProfiles")[Call.Args["device_id"].Text()].AsArray()}};
}
