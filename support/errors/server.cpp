// Error texts of the servers the devices and programs talk to. Rows sorted by
// code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

namespace {

// The catalogue's stand-in where a Bulgarian text was never written.
constexpr const char* kBulgarianMissing = "Моля въведете Българския вариант на обяснението на грешката!";

// In every table here Russian and Romanian carry the English text; only the
// client/server table has Polish.
constexpr TErrorRow row(int32_t code, const char* en, const char* bg, const char* pl = nullptr)
{
    return {code, {bg, en, en, en, pl}, 0};
}

// Bulgarian is the English text as well.
constexpr TErrorRow rowEn(int32_t code, const char* en, const char* pl = nullptr)
{
    return row(code, en, en, pl);
}

// Bulgarian is the stand-in text.
constexpr TErrorRow rowAsk(int32_t code, const char* en)
{
    return row(code, en, kBulgarianMissing);
}

} // namespace

// Client/server connection table: group 41, codes -23007..-23000.
static constexpr TErrorRow rows_41[] = {
    rowEn(-23007, "Client can not execute update method (2).",
          "Klient nie może wykonać aktualizacji."),
    rowEn(-23006, "Client can not broadcast the message.",
          "Klient nie może wysłać wiadomości."),
    row(-23005, "Client can not clear old transactions from the server.",
        "Клиентското приложение не успява да изтрие старите транзакции от сървъра.",
        "Klient nie może usunąć starych transakcji z serwera."),
    row(-23004, "Client can not get user table from the server.",
        "Клиентското приложение не успява да получи таблица с данни от сървъра.",
        "Klient nie może pobrać tabeli użytkownika z serwera."),
    rowEn(-23003, "Client can not disconnect properly from the server.",
          "Klient nie może poprawnie odłączyć się od serwera."),
    rowEn(-23002, "Client can not register calback.",
          "Klient nie może zarejestrować wywołania zwrotnego."),
    row(-23001, "Client can not connect to the server.",
        "Клиентското приложение не успява да се свърже със сървъра.",
        "Klient nie może połączyć się z serwerem."),
    row(-23000, "No internet connection.",
        "Не е налична интернет връзка.",
        "Brak komunikacji z Internetem."),
};
const TErrorTable tbl_sf_ClientServer{41, "errors.sf.ClientServer", -23007, -23000, langAll5, rows_41};

// errors.sf.HTTPS.VaucherServer: group 43, codes -20566..-20500; no rows for
// -20511, -20513, -20526, -20533, -20535.
static constexpr TErrorRow rows_43[] = {
    rowAsk(-20566, "SERVER.METHODS.GET_VAUCHER.EXEC_THIS - UNHANDELED EXCEPTION"),
    rowAsk(-20565, "SERVER.METHODS.GET_VAUCHER.STEP_1 - UNHANDELED EXCEPTION"),
    rowAsk(-20564, "SERVER.METHODS.GET_VAUCHER.TRY_LOGIN - UNHANDELED EXCEPTION"),
    rowAsk(-20563, "SERVER.METHODS.GET_VAUCHER.TRY_SKK - UNHANDELED EXCEPTION"),
    rowAsk(-20562, "SERVER.METHODS.GET_VAUCHER.TRY_SKE - UNHANDELED EXCEPTION"),
    rowAsk(-20561, "SERVER.METHODS.GET_VAUCHER.GET_THIS_V - UNHANDELED EXCEPTION"),
    rowAsk(-20560, "SERVER.METHODS.GET_VAUCHER - UNHANDELED EXCEPTION"),
    rowAsk(-20559, "T_KovitServer.SetSymmetricKey.CHILOV_SHITS - WRONG LENGTH"),
    rowAsk(-20558, "SERVER.METHODS.GET_TOPUP2.GET_THIS_V - UNHANDELED EXCEPTION"),
    rowAsk(-20557, "SERVER.METHODS.GET_TOPUP2.TRY_LOGIN - UNHANDELED EXCEPTION"),
    rowAsk(-20556, "SERVER.METHODS.GET_TOPUP2.TRY_SKK - UNHANDELED EXCEPTION"),
    rowAsk(-20555, "SERVER.METHODS.GET_TOPUP2.TRY_SKE - UNHANDELED EXCEPTION"),
    rowAsk(-20554, "SERVER.METHODS.GET_TOPUP2.STEP_1 - UNHANDELED EXCEPTION"),
    rowAsk(-20553, "SERVER.METHODS.GET_TOPUP2.EXEC_THIS - UNHANDELED EXCEPTION"),
    rowAsk(-20552, "SERVER.METHODS.GET_TOPUP1.GET_THIS_V - UNHANDELED EXCEPTION"),
    rowAsk(-20551, "SERVER.METHODS.GET_TOPUP1.STEP_1 - UNHANDELED EXCEPTION"),
    rowAsk(-20550, "SERVER.METHODS.GET_TOPUP1.TRY_LOGIN - UNHANDELED EXCEPTION"),
    rowAsk(-20549, "SERVER.METHODS.GET_TOPUP1.TRY_SKK - UNHANDELED EXCEPTION"),
    rowAsk(-20548, "SERVER.METHODS.GET_TOPUP1.TRY_SKE - UNHANDELED EXCEPTION"),
    rowAsk(-20547, "SERVER.METHODS.GET_TOPUP1.EXEC_THIS - UNHANDELED EXCEPTION"),
    rowAsk(-20546, "T_KovitServer.GetData_Ex - UNHANDLED EXCEPTION"),
    rowAsk(-20545, "T_KovitServer.MobilePhone_MEVT_OK - UNHANDLED EXCEPTION"),
    rowAsk(-20544, "T_KovitServer.MobilePhone_Load_Ex1 - UNHANDLED EXCEPTION"),
    rowAsk(-20543, "T_KovitServer.ZReport - UNHANDLED EXCEPTION"),
    rowAsk(-20542, "T_KovitServer.MobilePhone_Revert - UNHANDLED EXCEPTION"),
    rowAsk(-20541, "T_KovitServer.MobilePhone_Load - UNHANDLED EXCEPTION"),
    rowAsk(-20540, "T_KovitServer.Login - UNHANDLED EXCEPTION"),
    rowAsk(-20539, "T_KovitServer.SetSymmetricKey - UNHANDLED EXCEPTION"),
    rowAsk(-20538, "T_KovitServer.SetSymmetricKey.TRY_THIS - UNHANDLED EXCEPTION"),
    rowAsk(-20537, "T_KovitServer.SetSymmetricKey.CHILOV_SHITS.Chili_RSA.ImportPublicKey - FAILED"),
    rowAsk(-20536, "T_KovitServer.SetSymmetricKey.CHILOV_SHITS - EXCEPTION"),
    rowAsk(-20534, "T_KovitServer.SetSymmetricKey.TChilkatRsa.Create - failed"),
    rowAsk(-20532, "T_KovitServer.SetSymmetricKey.TChilkatCrypt2.Create - failed"),
    rowAsk(-20531, "T_KovitServer.ConverHEX2BA - EXCEPTION"),
    rowAsk(-20530, "T_KovitServer.EncryptedPost  - UNHANDLED EXCEPTION"),
    rowAsk(-20529, "T_KovitServer.EncryptedPost.TRY_HTTP_POST - FAILED"),
    rowAsk(-20528, "T_KovitServer.EncryptedPost.SET_PARAMS - SET VALUES FAILED"),
    rowAsk(-20527, "T_KovitServer.EncryptedPost.INIT_THIS - SET VALUES FAILED"),
    rowAsk(-20525, "T_KovitServer.EncryptedPost.INIT_THIS.TChilkatCrypt2.Create - failed"),
    rowAsk(-20524, "T_KovitServer.POST - UNHANDLED EXCEPTION"),
    rowAsk(-20523, "T_KovitServer.POST.TRY_HTTP_POST"),
    rowAsk(-20522, "T_KovitServer.POST.CALC_PARAMS"),
    rowAsk(-20521, "T_KovitServer.ServerKeyExchange.GET_ANSWER"),
    rowAsk(-20520, "T_KovitServer.ServerKeyExchange - UNHANDLED EXCEPTION"),
    rowAsk(-20519, "T_KovitServer.ServerKeyExchange.TRY_THIS"),
    rowAsk(-20518, "T_KovitServer.HTTP_POST - UNHANDLED EXCEPTION"),
    rowAsk(-20517, "T_KovitServer.HTTP_POST.CALC_ANSWER"),
    rowAsk(-20516, "T_KovitServer.HTTP_POST.GetData_Ex returns 0"),
    rowAsk(-20515, "T_KovitServer.HTTP_POST.GET_STRANSWER"),
    rowAsk(-20514, "T_KovitServer.HTTP_POST.GET_DHTML"),
    rowAsk(-20512, "T_KovitServer.HTTP_POST.SET_CHILKAT"),
    rowAsk(-20510, "T_KovitServer.HTTP_POST.SendStrData"),
    rowAsk(-20509, "T_KovitServer.HTTP_POST.TryConnect"),
    rowAsk(-20508, "T_KovitServer.HTTP_POST.INIT_THIS"),
    rowAsk(-20507, "T_KovitServer.ProcessError"),
    row(-20506, "Internal server error - call support team.",
        "Вътрешна грешка. Възможно е да възникне по време на инициализация на променливи и класове при изпълнение на някой от предоставените методи."),
    row(-20505, "Data between client and server are not synchronized",
        "Данните между клиента и сървъра са разсинхронизирани"),
    row(-20504, "Internal server error - call support team.",
        "Вътрешна грешка. Възможно е да възникне по време на инициализация на променливи и класове при изпълнение на някой от предоставените методи."),
    row(-20503, "Wrong user name or password",
        "Грешно потребителско име и/или парола"),
    row(-20502, "Banned for this client voucher type",
        "Забранен за този клиент тип ваучер"),
    row(-20501, "Wrong parameters (input)",
        "Грешни входни параметри"),
    row(-20500, "Internal server error - call support team.",
        "Вътрешна грешка. Възможно е да възникне по време на инициализация на променливи и класове при изпълнение на някой от предоставените методи."),
};
const TErrorTable tbl_sf_HTTPS_VaucherServer{43, "errors.sf.HTTPS.VaucherServer", -20566, -20500, langNoPolish, rows_43};

// Update-server device table: group 44, codes -26017..-26000; no row for -26013.
static constexpr TErrorRow rows_44[] = {
    rowAsk(-26017, "\"AU_ALL\" - TDbServerThread.INIT_DBTRANSQL.False"),
    rowAsk(-26016, "\"AU_ALL\" - CHECK_AUALL_SHAB.SEARCHSQL.TRY_TO_EXECUTE: exception."),
    rowAsk(-26015, "\"AU_ALL\" - SET_AUALLSHAB_SEARCHSQL: exception."),
    rowAsk(-26014, "\"AU_ALL\" - has file for update."),
    rowAsk(-26012, "\"AU_ALL\" - device is Up to date."),
    rowAsk(-26011, "\"AU_ALL\" - record is not active."),
    rowAsk(-26010, "\"AU_ALL\" - INSERT_UNKNOWN_DEVICE.exception."),
    rowAsk(-26009, "\"AU_ALL\" - CHECK_AUALL_SHAB.Validation error ."),
    rowAsk(-26008, "\"AU_ALL\" - INSERT_UNKNOWN_DEVICE.Transaction.NotActive"),
    rowAsk(-26007, "\"AU_ALL\" - The unknown device was inserted successfully."),
    rowAsk(-26006, "\"AU_ALL\" - GET_AUALL_INSERTRESULT.RollbackRetaining."),
    rowAsk(-26005, "\"AU_ALL\" - GET_AUALL_INSERTRESULT.exception."),
    rowAsk(-26004, "\"AU_ALL\" - TRY_TO_EXECUTE.Error."),
    rowAsk(-26003, "\"AU_ALL\" - SET_PARAMS_AUALL_INSERTSQL.Error."),
    rowAsk(-26002, "\"AU_ALL\" - FILL_AUALL_REC.exception."),
    rowAsk(-26001, "\"AU_ALL\" - GET_AUALLSHAB_SEARCHRESULT.exception."),
    rowAsk(-26000, "\"AU_ALL\" - CHECK_AUALL_SHAB.exception"),
};
const TErrorTable tbl_sf_UpdateServerDevice{44, "errors.sf.UpdateServerDevice", -26017, -26000, langNoPolish, rows_44};

// Update-server list table: group 45, codes -27015..-27000; no row for -27013.
static constexpr TErrorRow rows_45[] = {
    rowAsk(-27015, "\"AU_LISTS\" - has file for update."),
    rowAsk(-27014, "\"AU_LISTS\" - The unknown device was inserted successfully."),
    rowAsk(-27012, "\"AU_LISTS\" - GET_BY_HASHANDACTIVE.GET_AULISTS_INSERTRESULT.Transaction.NotActive"),
    rowAsk(-27011, "\"AU_LISTS\" - GET_BY_HASHANDACTIVE.GET_AULISTS_INSERTRESULT.RollbackRetaining."),
    rowAsk(-27010, "\"AU_LISTS\" - GET_AULISTS_INSERTRESULT: exception."),
    rowAsk(-27009, "\"AU_LISTS\" - GET_BY_HASHANDACTIVE.INSERTSQL.TRY_TO_EXECUTE: exception."),
    rowAsk(-27008, "\"AU_LISTS\" - SET_PARAMS_AULISTS_INSERT: exception."),
    rowAsk(-27007, "\"AU_LISTS\" - INIT_DBTRANSQL.False"),
    rowAsk(-27006, "\"AU_LISTS\" - There no record for this device."),
    rowAsk(-27005, "\"AU_LISTS\" - device is up to date"),
    rowAsk(-27004, "\"AU_LISTS\" - record is not active."),
    rowAsk(-27003, "\"AU_LISTS\" - GET_BY_HASHANDACTIVE.SEARCHSQL.TRY_TO_EXECUTE: exception."),
    rowAsk(-27002, "\"AU_LISTS\" - SET_PARAMS_AULISTS_SEARCH: exception."),
    rowAsk(-27001, "\"AU_LISTS\" - GET_AULISTS_SEARCHRESULT: exception."),
    rowAsk(-27000, "\"AU_LISTS\" - GET_BY_HASHANDACTIVE: exception."),
};
const TErrorTable tbl_sf_UpdateServerList{45, "errors.sf.UpdateServerList", -27015, -27000, langNoPolish, rows_45};

// Server file table: group 47, codes -29010..-29000.
static constexpr TErrorRow rows_47[] = {
    rowEn(-29010, "missingFile error"),
    rowEn(-29009, "Wrong path. This is a part from Mivras defence system integrated in our server. If some one has dbUser access for file upload and if he was trying to do wrong things - the server will stop him here."),
    rowEn(-29008, "Read from source error"),
    rowEn(-29007, "OpenWrite error"),
    rowEn(-29006, "Can not create file"),
    rowEn(-29005, "GetMem error"),
    rowEn(-29004, "Server can not delete file"),
    rowEn(-29003, "Wrong source stream"),
    rowEn(-29002, "Impossible path"),
    rowEn(-29001, "Create path exception"),
    rowEn(-29000, "Unknown exception"),
};
const TErrorTable tbl_sf_ServerFile{47, "errors.sf.ServerFile", -29010, -29000, langNoPolish, rows_47};

// Task-date table: group 48, codes -35006..-35000.
static constexpr TErrorRow rows_48[] = {
    rowAsk(-35006, "updateTaskEDateException"),
    rowAsk(-35005, "taskEDateUpdated"),
    rowAsk(-35004, "sql_NotInTransaction"),
    rowAsk(-35003, "updateTaskEDate_ExecuteError"),
    rowAsk(-35002, "get_UpdateTaskReportStep1"),
    rowAsk(-35001, "setParamsTaskEDate_UpdateSQL"),
    rowAsk(-35000, "updateTaskEDate - Unknown error"),
};
const TErrorTable tbl_sf_TaskDate{48, "errors.sf.TaskDate", -35006, -35000, langNoPolish, rows_48};
