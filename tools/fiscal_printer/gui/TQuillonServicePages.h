#pragma once
// The makers of the report, journal, receipt, operator, department, invoice,
// payment, network, remote-service and cash pages for the page table.
class Tfm_Quillon;
class TQuillonPage;

TQuillonPage* make_ZXReportsPage(Tfm_Quillon& tool);
TQuillonPage* make_Otcheti01Page(Tfm_Quillon& tool);
TQuillonPage* make_Otcheti02Page(Tfm_Quillon& tool);
TQuillonPage* make_Otcheti03Page(Tfm_Quillon& tool);
TQuillonPage* make_KLEN01Page(Tfm_Quillon& tool);
TQuillonPage* make_KLEN02Page(Tfm_Quillon& tool);
TQuillonPage* make_KLEN03Page(Tfm_Quillon& tool);
TQuillonPage* make_DepartmentsPage(Tfm_Quillon& tool);
TQuillonPage* make_InvoicesPage(Tfm_Quillon& tool);
TQuillonPage* make_ExtPaymentsPage(Tfm_Quillon& tool);
TQuillonPage* make_OperatorsPage(Tfm_Quillon& tool);
TQuillonPage* make_TCPIPPage(Tfm_Quillon& tool);
TQuillonPage* make_CashInOutPage(Tfm_Quillon& tool);
TQuillonPage* make_PanickOperationPage(Tfm_Quillon& tool);
TQuillonPage* make_RemmoteServicesPage(Tfm_Quillon& tool);
