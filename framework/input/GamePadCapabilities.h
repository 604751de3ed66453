#pragma once

#include "framework/input/GamePadType.h"

namespace Microsoft::Xna::Framework::Input {

// What a controller has; a default value is a disconnected pad of unknown type.
class GamePadCapabilities {
public:
    bool getIsConnectedProperty() const { return isConnected_; }
    void setIsConnectedProperty(bool value) { isConnected_ = value; }
    bool getHasAButtonProperty() const { return hasAButton_; }
    void setHasAButtonProperty(bool value) { hasAButton_ = value; }
    bool getHasBackButtonProperty() const { return hasBackButton_; }
    void setHasBackButtonProperty(bool value) { hasBackButton_ = value; }
    bool getHasBButtonProperty() const { return hasBButton_; }
    void setHasBButtonProperty(bool value) { hasBButton_ = value; }
    bool getHasDPadDownButtonProperty() const { return hasDPadDownButton_; }
    void setHasDPadDownButtonProperty(bool value) { hasDPadDownButton_ = value; }
    bool getHasDPadLeftButtonProperty() const { return hasDPadLeftButton_; }
    void setHasDPadLeftButtonProperty(bool value) { hasDPadLeftButton_ = value; }
    bool getHasDPadRightButtonProperty() const { return hasDPadRightButton_; }
    void setHasDPadRightButtonProperty(bool value) { hasDPadRightButton_ = value; }
    bool getHasDPadUpButtonProperty() const { return hasDPadUpButton_; }
    void setHasDPadUpButtonProperty(bool value) { hasDPadUpButton_ = value; }
    bool getHasLeftShoulderButtonProperty() const { return hasLeftShoulderButton_; }
    void setHasLeftShoulderButtonProperty(bool value) { hasLeftShoulderButton_ = value; }
    bool getHasLeftStickButtonProperty() const { return hasLeftStickButton_; }
    void setHasLeftStickButtonProperty(bool value) { hasLeftStickButton_ = value; }
    bool getHasRightShoulderButtonProperty() const { return hasRightShoulderButton_; }
    void setHasRightShoulderButtonProperty(bool value) { hasRightShoulderButton_ = value; }
    bool getHasRightStickButtonProperty() const { return hasRightStickButton_; }
    void setHasRightStickButtonProperty(bool value) { hasRightStickButton_ = value; }
    bool getHasStartButtonProperty() const { return hasStartButton_; }
    void setHasStartButtonProperty(bool value) { hasStartButton_ = value; }
    bool getHasXButtonProperty() const { return hasXButton_; }
    void setHasXButtonProperty(bool value) { hasXButton_ = value; }
    bool getHasYButtonProperty() const { return hasYButton_; }
    void setHasYButtonProperty(bool value) { hasYButton_ = value; }
    bool getHasBigButtonProperty() const { return hasBigButton_; }
    void setHasBigButtonProperty(bool value) { hasBigButton_ = value; }
    bool getHasLeftXThumbStickProperty() const { return hasLeftXThumbStick_; }
    void setHasLeftXThumbStickProperty(bool value) { hasLeftXThumbStick_ = value; }
    bool getHasLeftYThumbStickProperty() const { return hasLeftYThumbStick_; }
    void setHasLeftYThumbStickProperty(bool value) { hasLeftYThumbStick_ = value; }
    bool getHasRightXThumbStickProperty() const { return hasRightXThumbStick_; }
    void setHasRightXThumbStickProperty(bool value) { hasRightXThumbStick_ = value; }
    bool getHasRightYThumbStickProperty() const { return hasRightYThumbStick_; }
    void setHasRightYThumbStickProperty(bool value) { hasRightYThumbStick_ = value; }
    bool getHasLeftTriggerProperty() const { return hasLeftTrigger_; }
    void setHasLeftTriggerProperty(bool value) { hasLeftTrigger_ = value; }
    bool getHasRightTriggerProperty() const { return hasRightTrigger_; }
    void setHasRightTriggerProperty(bool value) { hasRightTrigger_ = value; }
    bool getHasLeftVibrationMotorProperty() const { return hasLeftVibrationMotor_; }
    void setHasLeftVibrationMotorProperty(bool value) { hasLeftVibrationMotor_ = value; }
    bool getHasRightVibrationMotorProperty() const { return hasRightVibrationMotor_; }
    void setHasRightVibrationMotorProperty(bool value) { hasRightVibrationMotor_ = value; }
    bool getHasVoiceSupportProperty() const { return hasVoiceSupport_; }
    void setHasVoiceSupportProperty(bool value) { hasVoiceSupport_ = value; }
    GamePadType getGamePadTypeProperty() const { return gamePadType_; }
    void setGamePadTypeProperty(GamePadType value) { gamePadType_ = value; }
    bool getHasLightBarEXTProperty() const { return hasLightBarEXT_; }
    void setHasLightBarEXTProperty(bool value) { hasLightBarEXT_ = value; }
    bool getHasTriggerVibrationMotorsEXTProperty() const { return hasTriggerVibrationMotorsEXT_; }
    void setHasTriggerVibrationMotorsEXTProperty(bool value) { hasTriggerVibrationMotorsEXT_ = value; }
    bool getHasMisc1EXTProperty() const { return hasMisc1EXT_; }
    void setHasMisc1EXTProperty(bool value) { hasMisc1EXT_ = value; }
    bool getHasPaddle1EXTProperty() const { return hasPaddle1EXT_; }
    void setHasPaddle1EXTProperty(bool value) { hasPaddle1EXT_ = value; }
    bool getHasPaddle2EXTProperty() const { return hasPaddle2EXT_; }
    void setHasPaddle2EXTProperty(bool value) { hasPaddle2EXT_ = value; }
    bool getHasPaddle3EXTProperty() const { return hasPaddle3EXT_; }
    void setHasPaddle3EXTProperty(bool value) { hasPaddle3EXT_ = value; }
    bool getHasPaddle4EXTProperty() const { return hasPaddle4EXT_; }
    void setHasPaddle4EXTProperty(bool value) { hasPaddle4EXT_ = value; }
    bool getHasTouchPadEXTProperty() const { return hasTouchPadEXT_; }
    void setHasTouchPadEXTProperty(bool value) { hasTouchPadEXT_ = value; }
    bool getHasGyroEXTProperty() const { return hasGyroEXT_; }
    void setHasGyroEXTProperty(bool value) { hasGyroEXT_ = value; }
    bool getHasAccelerometerEXTProperty() const { return hasAccelerometerEXT_; }
    void setHasAccelerometerEXTProperty(bool value) { hasAccelerometerEXT_ = value; }

private:
    bool isConnected_ = false;
    bool hasAButton_ = false;
    bool hasBackButton_ = false;
    bool hasBButton_ = false;
    bool hasDPadDownButton_ = false;
    bool hasDPadLeftButton_ = false;
    bool hasDPadRightButton_ = false;
    bool hasDPadUpButton_ = false;
    bool hasLeftShoulderButton_ = false;
    bool hasLeftStickButton_ = false;
    bool hasRightShoulderButton_ = false;
    bool hasRightStickButton_ = false;
    bool hasStartButton_ = false;
    bool hasXButton_ = false;
    bool hasYButton_ = false;
    bool hasBigButton_ = false;
    bool hasLeftXThumbStick_ = false;
    bool hasLeftYThumbStick_ = false;
    bool hasRightXThumbStick_ = false;
    bool hasRightYThumbStick_ = false;
    bool hasLeftTrigger_ = false;
    bool hasRightTrigger_ = false;
    bool hasLeftVibrationMotor_ = false;
    bool hasRightVibrationMotor_ = false;
    bool hasVoiceSupport_ = false;
    GamePadType gamePadType_ = GamePadType::Unknown;
    bool hasLightBarEXT_ = false;
    bool hasTriggerVibrationMotorsEXT_ = false;
    bool hasMisc1EXT_ = false;
    bool hasPaddle1EXT_ = false;
    bool hasPaddle2EXT_ = false;
    bool hasPaddle3EXT_ = false;
    bool hasPaddle4EXT_ = false;
    bool hasTouchPadEXT_ = false;
    bool hasGyroEXT_ = false;
    bool hasAccelerometerEXT_ = false;
};

}  // namespace Microsoft::Xna::Framework::Input
