#pragma once
// Small settings of the program in the registry (QSettings, native format):
// single values and the stored layout of a form. Every value lives under
// "Software/" + AppName + "/" + Section, named ValueName. What touches a real
// form or list view (hooking the form, the columns of a list view) is
// TKRegForm in support/gui.
#include <QObject>
#include <QSettings>
#include <QString>
#include <memory>

enum class TRegTarget { trg_Local_Machine, trg_Current_User };

enum class TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// The part of a form the component stores: its name, caption, normal-state
// bounds and window state.
struct TFormLayout {
    QString name;
    QString caption;
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    TWindowState windowState = TWindowState::wsNormal;
};

class TKReg : public QObject {
    Q_OBJECT
public:
    TKReg();
    ~TKReg() override;

    TRegTarget RootKey() const { return FRootKey; }
    void set_RootKey(TRegTarget value) { FRootKey = value; }
    const QString& AppName() const { return FMyAppName; }
    void set_AppName(const QString& value) { FMyAppName = value; }
    const QString& Section() const { return FMySection; }
    void set_Section(const QString& value) { FMySection = value; }
    const QString& ValueName() const { return FValueName; }
    void set_ValueName(const QString& value) { FValueName = value; }
    bool Active() const { return FActive; }
    void set_Active(bool value) { FActive = value; }
    bool Saved() const { return FSaved; }
    bool Restored() const { return FRestored; }
    void SetRestored(bool Value) { FRestored = Value; }

    bool LoadIntValue(int& ReturnValue);
    bool LoadStrValue(QString& ReturnValue); // False also for an empty text
    bool LoadBoolValue(bool& ReturnValue);
    bool LoadDoubleValue(double& ReturnValue); // an 8-byte IEEE double
    bool SaveIntValue(int Value);
    bool SaveStringValue(const QString& Value); // refuses an empty text
    bool SaveBooleanValue(bool Value);

    bool SaveOwner(const TFormLayout& Value);
    bool LoadOwner(TFormLayout& ReturnValue);
    bool get_FormPosition(const QString& formName, int& vTop, int& vLeft, int& vWidth, int& vHeight);

    // The form hooks' steps: restore the layout with its window state, and
    // store it (the window state, then the normal-state bounds).
    void RestoreOwnerForm(TFormLayout& layout);
    void StoreOwnerForm(const TFormLayout& layout);

    // Field F (from 0) of a text separated by ";"; empty when there is none.
    static QString chopField(quint8 F, const QString& Source);

private:
    std::unique_ptr<QSettings> openKey() const;
    bool keyNamed() const;
    bool readValue(const QString& name, QVariant& value) const;
    bool readInt(QSettings& reg, const QString& name, int& value) const;
    bool writeValue(const QVariant& value);

    TRegTarget FRootKey = TRegTarget::trg_Current_User;
    QString FMyAppName = QStringLiteral("MyAppName");
    QString FMySection = QStringLiteral("MySection");
    QString FValueName = QStringLiteral("MyValueName");
    bool FActive = true;
    bool FSaved = false;
    bool FRestored = false;
};
