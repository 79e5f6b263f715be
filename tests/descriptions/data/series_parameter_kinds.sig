# What each standard kind and shared builder adds, per series: one line each.
# Parameters as in core/model/TDescriptionDump.h (dump_Parameter), "-" for none.
kind 0 A | Star str .. 1..1 PXNE ="*" {"*"} B:C:""@1:1 L0
kind 0 B | Star str .. 1..1 PXNE ="*" {"*"} B:C:""@1:1 L0
kind 0 C | Star str .. 1..1 PXNE ="*" {"*"} B:C:""@1:1 L0
kind 1 A | Semicolon str .. 1..1 PXNE =";" {";"} B:C:""@1:1 L0
kind 1 B | Semicolon str .. 1..1 PXNE =";" {";"} B:C:""@1:1 L0
kind 1 C | Semicolon str .. 1..1 PXNE =";" {";"} B:C:""@1:1 L0
kind 2 A | Sharp str .. 1..1 PXNE ="#" {"#"} B:C:""@1:1 L0
kind 2 B | Sharp str .. 1..1 PXNE ="#" {"#"} B:C:""@1:1 L0
kind 2 C | Sharp str .. 1..1 PXNE ="#" {"#"} B:C:""@1:1 L0
kind 3 A | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0
kind 3 B | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0
kind 3 C | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0
kind 4 A | Comma str .. 1..1 PXNE ="," {","} B:C:""@1:1 L0
kind 4 B | Comma str .. 1..1 PXNE ="," {","} B:C:""@1:1 L0
kind 4 C | Comma str .. 1..1 PXNE ="," {","} B:C:""@1:1 L0
kind 5 A | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0
kind 5 B | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0
kind 5 C | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0
kind 6 A | TextRow1 str .. 1..42 TXN ="" {} B:C:""@1:1 L0; LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..42 TXN ="" {} B:C:""@1:1 L0
kind 6 B | TextRow1 str .. 1..22 TXN ="" {} B:C:""@1:1 L0; LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..22 TXN ="" {} B:C:""@1:1 L0
kind 6 C | -
kind 7 A | TextRow1 str .. 1..42 TXN ="" {} B:C:""@1:1 L0
kind 7 B | TextRow1 str .. 1..22 TXN ="" {} B:C:""@1:1 L0
kind 7 C | TextRow1 str .. 1..72 PXN ="" {} A:C:"\t"@1:1 L0
kind 8 A | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..42 TXN ="" {} B:C:""@1:1 L0
kind 8 B | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..22 TXN ="" {} B:C:""@1:1 L0
kind 8 C | -
kind 9 A | TextRow str .. 1..20 TXN ="" {} B:C:""@1:1 L0
kind 9 B | TextRow str .. 1..20 TXN ="" {} B:C:""@1:1 L0
kind 9 C | -
kind 10 A | SinglePrice cur -999999.99..999999.99 4..10 PUL ="" {} B:C:""@1:1 L0
kind 10 B | SinglePrice cur -999999.99..999999.99 4..10 PUL ="" {} B:C:""@1:1 L0
kind 10 C | SinglePrice cur -9999999.99..9999999.99 4..10 PTUL ="" {} A:C:"\t"@1:1 L0
kind 11 A | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0; SinglePrice cur -999999.99..999999.99 4..10 PUL ="" {} B:C:""@1:1 L0
kind 11 B | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0; SinglePrice cur -999999.99..999999.99 4..10 PUL ="" {} B:C:""@1:1 L0
kind 11 C | -
kind 12 A | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0; Department int 1..1200 1..2 PTUL ="" {} B:C:""@1:1 L0
kind 12 B | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0; Department int 1..9 1..1 PTUL ="" {} B:C:""@1:1 L0
kind 12 C | Department int 0..99 1..2 PTUL ="" {} A:C:"\t"@1:1 L0
kind 13 A | Star str .. 1..1 PXNE ="*" {"*"} B:C:""@1:1 L0; Quantity qty 0.001..99999.999 5..9 UL ="1.000" {} B:C:""@1:1 L0
kind 13 B | Star str .. 1..1 PXNE ="*" {"*"} B:C:""@1:1 L0; Quantity qty 0.001..99999.999 5..9 UL ="1.000" {} B:C:""@1:1 L0
kind 13 C | Quantity qty 0.001..999999.999 5..9 TUL ="1.000" {} A:C:"\t"@1:1 L0
kind 14 A | Sharp str .. 1..1 PXNE ="#" {"#"} B:C:""@1:1 L0; Measure str .. 1..8 P ="" {} B:C:""@1:1 L0
kind 14 B | Sharp str .. 1..1 PXNE ="#" {"#"} B:C:""@1:1 L0; Measure str .. 1..8 P ="" {} B:C:""@1:1 L0
kind 14 C | Measure str .. 1..6 PXN ="" {} A:C:"\t"@1:1 L0
kind 15 A | Comma str .. 1..1 PXNE ="," {","} B:C:""@1:1 L0; Percent cur -99.00..99.00 4..6 PTUL ="" {} B:C:""@1:1 L0
kind 15 B | Comma str .. 1..1 PXNE ="," {","} B:C:""@1:1 L0; Percent cur -99.00..99.00 4..6 PTUL ="" {} B:C:""@1:1 L0
kind 15 C | -
kind 16 A | Semicolon str .. 1..1 PXNE =";" {";"} B:C:""@1:1 L0; Abs cur -999999.99..999999.99 4..10 UL ="" {} B:C:""@1:1 L0
kind 16 B | Semicolon str .. 1..1 PXNE =";" {";"} B:C:""@1:1 L0; Abs cur -999999.99..999999.99 4..10 UL ="" {} B:C:""@1:1 L0
kind 16 C | -
kind 17 A | TextRow1 str .. 1..36 PXN ="" {} B:C:""@1:1 L0; LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..36 PXN ="" {} B:C:""@1:1 L0
kind 17 B | TextRow1 str .. 1..42 PXN ="" {} B:C:""@1:1 L0; LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..42 PXN ="" {} B:C:""@1:1 L0
kind 17 C | -
kind 18 A | TextRow1 str .. 1..36 PXN ="" {} B:C:""@1:1 L0
kind 18 B | TextRow1 str .. 1..42 PXN ="" {} B:C:""@1:1 L0
kind 18 C | -
kind 19 A | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..36 PXN ="" {} B:C:""@1:1 L0
kind 19 B | LF str .. 1..1 PXNE ="\n" {"\n"} B:C:""@1:1 L0; TextRow2 str .. 1..42 PXN ="" {} B:C:""@1:1 L0
kind 19 C | -
kind 20 A | InputAmount cur 0.00..99999999.99 4..12 PUL ="" {} B:C:""@1:1 L0
kind 20 B | InputAmount cur 0.00..99999999.99 4..12 PUL ="" {} B:C:""@1:1 L0
kind 20 C | InputAmount cur 0.00..9999999.99 4..10 PTUL ="" {} A:C:"\t"@1:1 L0
kind 21 A | PaidMode str .. 1..1 PXNE ="" {"P","N","C","D","I","J","K","L","i","j","k","l","m","n","o","p","q","r","s"} B:C:""@1:1 L0
kind 21 B | PaidMode str .. 1..1 PXNE ="" {"P","N","C","D","I","J"} B:C:""@1:1 L0
kind 21 C | PaidMode int 0..5 1..1 PTUL ="" {} A:C:"\t"@1:1 L0
kind 22 A | deviceCode str .. 1..1 PXN ="" {} B:C:""@1:1 L0 ped1; outputAmount cur 0.00..99999999.99 4..12 PUL ="" {} B:C:""@1:1 L0 pedR
kind 22 B | deviceCode str .. 1..1 PXN ="" {} B:C:""@1:1 L0 ped1; outputAmount cur 0.00..99999999.99 4..12 PUL ="" {} B:C:""@1:1 L0 pedR
kind 22 C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; AnswerField_01 str .. 1..218 - ="" {} A:C:"\t"@1:1 L0; AnswerField_02 str .. 1..218 - ="" {} A:C:"\t"@1:1 L0
kind 23 A | InputText str .. 1..46 PX ="" {} B:C:""@1:1 L0
kind 23 B | InputText str .. 1..36 PX ="" {} B:C:""@1:1 L0
kind 23 C | InputText str .. 0..62 PX ="" {} A:C:"\t"@1:1 L0
kind 24 A | Invoice str .. 1..1 PXNE ="I" {"I"} B:C:","@1:1 L0 nogen
kind 24 B | Invoice str .. 1..1 PXNE ="I" {"I"} B:C:","@1:1 L0 nogen
kind 24 C | -
kind 25 A | EIK str .. 9..14 PXN ="" {} B:C:""@1:1 L0
kind 25 B | EIK str .. 9..14 PXN ="" {} B:C:""@1:1 L0
kind 25 C | EIK str .. 9..14 PXN ="" {} A:C:"\t"@1:1 L0
kind 26 A | EIKType str .. 0..1 - ="" {"#","*","^"} B:C:""@1:1 L0
kind 26 B | EIKType int 0..3 1..1 PTUL ="" {} B:C:""@1:1 L0
kind 26 C | EIKType int 0..3 1..1 PTUL ="" {} A:C:"\t"@1:1 L0
kind 27 A | SellerName str .. 1..26 PXN ="" {} B:C:""@1:1 L0
kind 27 B | SellerName str .. 1..36 PXN ="" {} B:C:""@1:1 L0
kind 27 C | SellerName str .. 0..36 XN ="" {} A:C:"\t"@1:1 L0
kind 28 A | ReceiverName str .. 0..26 PXN ="" {} B:C:""@1:1 L0
kind 28 B | ReceiverName str .. 0..36 PXN ="" {} B:C:""@1:1 L0
kind 28 C | ReceiverName str .. 0..36 XN ="" {} A:C:"\t"@1:1 L0
kind 29 A | ClientName str .. 0..26 PXN ="" {} B:C:""@1:1 L0
kind 29 B | ClientName str .. 0..36 PXN ="" {} B:C:""@1:1 L0
kind 29 C | ClientName str .. 0..36 XN ="" {} A:C:"\t"@1:1 L0
kind 30 A | TaxNo str .. 10..14 PXN ="" {} B:C:""@1:1 L0
kind 30 B | TaxNo str .. 10..14 PXN ="" {} B:C:""@1:1 L0
kind 30 C | TaxNo str .. 10..14 PXN ="" {} A:C:"\t"@1:1 L0
kind 31 A | Address1 str .. 0..28 PXN ="" {} B:C:""@1:1 L0
kind 31 B | Address1 str .. 0..36 PXN ="" {} B:C:""@1:1 L0
kind 31 C | Address1 str .. 0..36 XN ="" {} A:C:"\t"@1:1 L0
kind 32 A | Address2 str .. 0..34 PXN ="" {} B:C:""@1:1 L0
kind 32 B | Address2 str .. 0..36 PXN ="" {} B:C:""@1:1 L0
kind 32 C | Address2 str .. 0..36 XN ="" {} A:C:"\t"@1:1 L0
kind 33 A | UNP str .. 1..21 PXN ="" {} B:C:","@1:1 L0
kind 33 B | UNP str .. 1..21 PXN ="" {} B:C:","@1:1 L0
kind 33 C | -
kind 34 A | Target_PLU int -999999999..999999999 1..10 PUL ="" {} B:C:""@1:1 L0
kind 34 B | Target_PLU int -999999999..999999999 1..10 PUL ="" {} B:C:""@1:1 L0
kind 34 C | Target_PLU int -100000..100000 1..7 PTUL ="" {} A:C:"\t"@1:1 L0
kind 35 A | OperatorNumber int 1..16 1..2 PTUL ="1" {} B:C:""@1:1 L0; OperatorPassword str .. 4..8 PXN ="8461" {} B:C:","@1:1 L0; TillNumber int 1..99999 1..5 PUL ="1" {} B:C:","@1:1 L0
kind 35 B | OperatorNumber int 1..30 1..2 PTUL ="1" {} B:C:""@1:1 L0; OperatorPassword str .. 1..8 PXN ="1" {} B:C:","@1:1 L0; UNP str .. 21..21 PXN ="" {} B:C:","@1:1 L0; TillNumber int 1..99999 1..5 PUL ="1" {} B:C:","@1:1 L0
kind 35 C | OperatorNumber int 1..30 1..2 PTUL ="" {} A:C:"\t"@1:1 L0; OperatorPassword str .. 1..8 PXN ="" {} A:C:"\t"@1:1 L0; TillNumber int 1..99999 1..5 PTUL ="" {} A:C:"\t"@1:1 L0
kind 36 A | OperatorNumber int 1..16 1..2 PTUL ="1" {} B:C:""@1:1 L0; OperatorPassword str .. 4..8 PXN ="8461" {} B:C:","@1:1 L0; TillNumber int 1..99999 1..5 PUL ="1" {} B:C:","@1:1 L0
kind 36 B | OperatorNumber int 1..30 1..2 PTUL ="1" {} B:C:""@1:1 L0; OperatorPassword str .. 1..8 PXN ="8461" {} B:C:","@1:1 L0; UNP str .. 21..21 XN ="" {} B:C:","@1:1 L0; TillNumber int 1..99999 1..5 PUL ="1" {} B:C:","@1:1 L0
kind 36 C | -
kind 37 A | AllReceiptCount str .. 1..11 - ="" {} B:C:""@1:1 L0; FiscalReceiptCount str .. 1..11 - ="" {} B:C:","@1:1 L0
kind 37 B | AllReceiptCount str .. 1..11 - ="" {} B:C:""@1:1 L0; FiscalReceiptCount str .. 1..11 - ="" {} B:C:","@1:1 L0
kind 37 C | -
kind 38 A | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0; TaxGroup str .. 1..1 TXNE ="" {"A","B","C","D","E","F","G","H","А","Б","В","Г","Д","Е","Ж","З"} B:C:""@1:1 L0
kind 38 B | Tab str .. 1..1 PXNE ="\t" {"\t"} B:C:""@1:1 L0; TaxGroup str .. 1..1 TXNE ="" {"А","Б","В","Г","Д","Е","Ж","З"} B:C:""@1:1 L0
kind 38 C | TaxGroup int 1..8 1..1 PTUL ="" {} A:C:"\t"@1:1 L0
kind 39 A | ToPrint int 0..1 1..1 PTUL ="" {} B:C:""@1:1 L0; ToDisplay int 0..1 1..1 PTUL ="" {} B:C:""@1:1 L0
kind 39 B | ToPrint int 0..1 1..1 PTUL ="" {} B:C:""@1:1 L0; ToDisplay int 0..1 1..1 PTUL ="" {} B:C:""@1:1 L0
kind 39 C | ToPrint int 0..1 1..1 PTUL ="0" {} A:C:"\t"@1:1 L0; ToDisplay int 0..1 1..1 PTUL ="0" {} A:C:"\t"@1:1 L0; Discount_Type int 0..4 1..1 TUL ="" {} A:C:"\t"@1:1 L0; Discount_Value str .. 0..11 - ="" {} A:C:"\t"@1:1 L0
kind 40 A | Subtotal cur .. 1..10 - ="" {} B:C:""@1:1 L0; SumTaxGroupA cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupB cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupC cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupD cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupE cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupF cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupG cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupH cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0
kind 40 B | Subtotal cur .. 1..10 - ="" {} B:C:""@1:1 L0; SumTaxGroupA cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupB cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupC cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupD cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupE cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupF cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupG cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0; SumTaxGroupH cur 0.00..9999999.99 4..10 - ="" {} B:C:","@1:1 L0
kind 40 C | -
kind 41 A | LinesCount int 1..99 1..2 PTUL ="1" {} B:C:""@1:1 L0
kind 41 B | LinesCount int 1..99 1..2 PTUL ="1" {} B:C:""@1:1 L0
kind 41 C | LinesCount int 1..99 1..2 PTUL ="1" {} A:C:"\t"@1:1 L0
kind 42 A | Font int 0..3 1..1 PTUL ="0" {} B:C:""@1:1 L0
kind 42 B | -
kind 42 C | -
kind 43 A | Flags str .. 1..1 PE ="" {"B","H","I"} B:C:""@1:1 L0
kind 43 B | -
kind 43 C | -
kind 44 A | ErrorCode str .. 1..1 PTXN ="" {} B:C:""@1:1 L0; CashSum cur 0.00..999999999.99 4..12 TUL ="" {} B:C:","@1:1 L0; ServIn cur 0.00..999999999.99 4..12 TUL ="" {} B:C:","@1:1 L0; ServOut cur 0.00..999999999.99 4..12 TUL ="" {} B:C:","@1:1 L0
kind 44 B | ErrorCode str .. 1..1 PTXN ="" {} B:C:""@1:1 L0; CashSum cur 0.00..999999999.99 4..12 TUL ="" {} B:C:","@1:1 L0; ServIn cur 0.00..999999999.99 4..12 TUL ="" {} B:C:","@1:1 L0; ServOut cur 0.00..999999999.99 4..12 TUL ="" {} B:C:","@1:1 L0
kind 44 C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; CashSum cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; ServIn cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; ServOut cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0
kind 45 A | Amount cur -99999999.99..99999999.99 1..11 PUL ="" {} B:C:""@1:1 L0
kind 45 B | Amount cur -99999999.99..99999999.99 1..11 PUL ="" {} B:C:""@1:1 L0
kind 45 C | AmountType int 0..3 1..1 PTUL ="" {} A:C:"\t"@1:1 L0; Amount cur 0.01..999999999.99 1..12 PUL ="" {} A:C:"\t"@1:1 L0
kind 46 A | BarcodeType str .. 1..1 PXNE ="" {"1","2","3","4","5","D","Q","R"} B:C:""@1:1 L0
kind 46 B | -
kind 46 C | BarcodeType int 1..7 1..1 PTUL ="" {} A:C:"\t"@1:1 L0
kind 47 A | Alignment str .. 1..1 PXNE ="" {"L","R","C"} B:C:""@1:1 L0
kind 47 B | -
kind 47 C | -
kind 48 A | BarcodeData str .. 1..218 PXN ="" {} B:C:""@1:1 L0
kind 48 B | -
kind 48 C | BarcodeData str .. 1..400 PXN ="" {} A:C:"\t"@1:1 L0
kind 49 A | LineType str .. 1..1 PXNE ="" {"1","2","3","4"} B:C:""@1:1 L0
kind 49 B | LineType str .. 1..1 PXNE ="" {"1","2","3"} B:C:""@1:1 L0
kind 49 C | LineType str .. 1..1 PXNE ="" {"1","2","3","4"} A:C:"\t"@1:1 L0
kind 50 A | LineType str .. 1..1 PXNE ="W" {"W"} B:C:""@1:1 L0; Linemask str .. 1..1 PXNE ="" {"0","1","2","3"} B:C:""@1:1 L0
kind 50 B | -
kind 50 C | -
kind 51 A | CanVd int 0..1 1..1 P ="" {} B:C:""@1:1 L0; TaxA cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxB cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxC cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxD cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxE cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxF cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxG cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxH cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; Inv str .. 4..10 P ="" {} B:C:","@1:1 L0; InvNumber int .. 1..10 P ="" {} B:C:","@1:1 L0
kind 51 B | ErrorCode str .. 1..1 PTXN ="" {} B:C:""@1:1 L0; CanVd int 0..1 1..1 - ="" {} B:C:","@1:1 L0; TaxA cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:""@1:1 L0; TaxB cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxC cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxD cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxE cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxF cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxG cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxH cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; Inv str .. 4..10 - ="" {} B:C:","@1:1 L0; InvNumber int .. 1..10 - ="" {} B:C:","@1:1 L0; fReceiptType int .. 1..10 - ="" {} B:C:","@1:1 L0
kind 51 C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; TaxA cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxB cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxC cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxD cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxE cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxF cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxG cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxH cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; Inv int 0..1 1..1 PTUL ="" {} A:C:"\t"@1:1 L0; InvNmb str .. 1..10 - ="" {} A:C:"\t"@1:1 L0; fStorno int 0..1 1..1 PTUL ="" {} A:C:"\t"@1:1 L0
kind 52 A | Storno_Type str .. 1..1 PXNE ="" {"E","R","T"} B:C:","@1:1 L0; Storno_DocumentNumber int ..2147483647 1..11 P ="" {} B:C:""@1:1 L0
kind 52 B | Storno_Type str .. 1..1 PXNE ="" {"0","1","2"} B:C:","@1:1 L0
kind 52 C | Storno_Type str .. 1..1 PXNE ="" {"0","1","2"} A:C:"\t"@1:1 L0
kind 53 A | AllReceiptCount str .. 1..11 - ="" {} B:C:""@1:1 L0; StornoReceiptCount str .. 1..11 - ="" {} B:C:","@1:1 L0
kind 53 B | AllReceiptCount str .. 1..11 - ="" {} B:C:""@1:1 L0; StornoReceiptCount str .. 1..11 - ="" {} B:C:","@1:1 L0
kind 53 C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; SlipNumber int 1..9999999 1..7 PTUL ="" {} A:C:"\t"@1:1 L0
kind 54 A | Storno_UNP str .. 1..21 PXN ="" {} B:C:","@1:1 L0; Storno_DateTime str .. 12..12 PXN ="" {} B:C:","@1:1 L0; Storno_FMNumber str .. 8..8 PXN ="" {} B:C:","@1:1 L0
kind 54 B | Storno_DocumentNumber int ..2147483647 1..11 P ="" {} B:C:","@1:1 L0; Storno_DateTime str .. 10..12 PXN ="" {} B:C:","@1:1 L0; Storno_FMNumber str .. 8..8 PXN ="" {} B:C:","@1:1 L0
kind 54 C | Storno_DocumentNumber int ..2147483647 1..11 P ="" {} A:C:"\t"@1:1 L0; Storno_DateTime str .. 17..21 PXN ="" {} A:C:"\t"@1:1 L0; Storno_FMNumber str .. 8..8 PXN ="" {} A:C:"\t"@1:1 L0
kind 55 A | Invoice str .. 1..1 PXNE ="I" {"I"} B:C:","@1:1 L0 nogen; InvoiceNumber str .. 1..218 P ="" {} B:C:""@1:1 L0
kind 55 B | Invoice str .. 1..1 PXNE ="I" {"I"} B:C:","@1:1 L0 nogen; InvoiceNumber str .. 1..218 P ="" {} B:C:""@1:1 L0; Storno_Reason str .. 1..30 PXN ="" {} B:C:","@1:1 L0
kind 55 C | -
kind 56 A | Sharp str .. 1..1 PXNE ="#" {"#"} B:C:""@1:1 L0; Storno_Reason str .. 1..30 PXN ="" {} B:C:""@1:1 L0
kind 56 B | -
kind 56 C | -
kind 57 A | Closure int 1..2147483647 1..4 PTUL ="" {} B:C:""@1:1 L0; FMTotal cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_A cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_B cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_C cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_D cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_E cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_F cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_G cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_H cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0
kind 57 B | Closure int 1..2147483647 1..4 PTUL ="" {} B:C:""@1:1 L0; FMTotal cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_A cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_B cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_C cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_D cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_E cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_F cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_G cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0; TotalSum_H cur 0.00..999999999.99 4..12 - ="" {} B:C:","@1:1 L0
kind 57 C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; nRep int 1..3650 1..4 PTUL ="" {} A:C:"\t"@1:1 L0; TotalSum_A cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_B cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_C cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_D cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_E cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_F cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_G cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TotalSum_H cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_A cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_B cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_C cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_D cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_E cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_F cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_G cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; StornoSum_H cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0
kind 58 A | Option str .. 1..1 PXNE ="0" {"0","2"} B:C:""@1:1 L0
kind 58 B | Option str .. 1..1 PXNE ="0" {"0","2"} B:C:""@1:1 L0
kind 58 C | Option str .. 1..1 PXNE ="" {"X","Z"} A:C:"\t"@1:1 L0
kind 59 A | WithoutClearOpInfo str .. 1..1 PXNE ="N" {"N"} B:C:""@1:1 L0
kind 59 B | -
kind 59 C | -
kind 60 A | StartNumber int 1..2147483647 1..11 PTUL ="" {} B:C:""@1:1 L0; EndNumber int 1..2147483647 1..11 PTUL ="" {} B:C:","@1:1 L0
kind 60 B | StartNumber int 1..2147483647 1..11 PTUL ="" {} B:C:""@1:1 L0; EndNumber int 1..2147483647 1..11 PTUL ="" {} B:C:","@1:1 L0
kind 60 C | StartNumber int 1..2147483647 1..1 TUL ="" {} A:C:"\t"@1:1 L0; EndNumber int 1..2147483647 1..1 TUL ="" {} A:C:"\t"@1:1 L0
kind 61 A | FromDate str .. 2..6 PXN ="" {} B:C:""@1:1 L0; ToDate str .. 6..6 XN ="" {} B:C:","@1:1 L0
kind 61 B | FromDate str .. 2..6 PXN ="" {} B:C:""@1:1 L0; ToDate str .. 6..6 XN ="" {} B:C:","@1:1 L0
kind 61 C | FromDate str .. 8..8 PXN ="" {} A:C:"\t"@1:1 L0; ToDate str .. 8..8 XN ="" {} A:C:"\t"@1:1 L0
kind 62 A | Option str .. 1..1 PE ="" {"S","P"} B:C:""@1:1 L0
kind 62 B | Option str .. 1..1 PE ="" {"S","P"} B:C:""@1:1 L0
kind 62 C | -
kind 63 A | StartPLU str 1..999999999 1..11 PXN ="" {} B:C:""@1:1 L0; EndPLU str 1..999999999 1..11 PXN ="" {} B:C:","@1:1 L0
kind 63 B | StartPLU str 1..999999999 1..11 PXN ="" {} B:C:""@1:1 L0; EndPLU str 1..999999999 1..11 PXN ="" {} B:C:","@1:1 L0
kind 63 C | StartPLU int 1..3000 1..4 TUL ="" {} A:C:"\t"@1:1 L0; EndPLU int 1..3000 1..4 TUL ="" {} A:C:"\t"@1:1 L0
kind 64 A | Option str .. 1..1 PXNE ="I" {"I"} B:C:""@1:1 L0
kind 64 B | Option str .. 1..1 PXNE ="I" {"I"} B:C:""@1:1 L0
kind 64 C | Option str .. 1..1 PXNE ="I" {"I"} A:C:"\t"@1:1 L0
kind 65 A | ErrorCode str .. 1..1 - ="" {} B:C:""@1:1 L0; Total int 0..2147483647 1..11 - ="" {} B:C:","@1:1 L0; Prog int 0..2147483647 1..11 - ="" {} B:C:","@1:1 L0; Len int 0..2147483647 1..11 - ="" {} B:C:","@1:1 L0
kind 65 B | ErrorCode str .. 1..1 - ="" {} B:C:""@1:1 L0; Total int 0..2147483647 1..11 - ="" {} B:C:","@1:1 L0; Prog int 0..2147483647 1..11 - ="" {} B:C:","@1:1 L0; Len int 0..2147483647 1..11 - ="" {} B:C:","@1:1 L0
kind 65 C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; Total int 0..100000 1..6 T ="" {} A:C:"\t"@1:1 L0; Prog int 0..100000 1..6 T ="" {} A:C:"\t"@1:1 L0; Len int 0..72 1..2 T ="" {} A:C:"\t"@1:1 L0
kind 66 A | Option str .. 1..1 PXNE ="P" {"P"} B:C:""@1:1 L0
kind 66 B | Option str .. 1..1 PXNE ="P" {"P"} B:C:""@1:1 L0
kind 66 C | Option str .. 1..1 PXNE ="P" {"P"} A:C:"\t"@1:1 L0
add_Std_ClientAnswer A | -
add_Std_ClientAnswer B | Value str .. 1..14 - ="" {} B:C:""@1:1 L0; EIK_Type int .. 0..3 - ="" {} B:C:"\t"@1:1 L0; Receiver str .. 0..36 - ="" {} B:C:"\t"@1:1 L0; Client str .. 0..36 - ="" {} B:C:"\t"@1:1 L0; TaxNo str .. 10..14 - ="" {} B:C:"\t"@1:1 L0; Address_1 str .. 0..36 - ="" {} B:C:"\t"@1:1 L0; Address_2 str .. 0..36 - ="" {} B:C:"\t"@1:1 L0
add_Std_ClientAnswer C | ErrorCode int -2147483648..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0; ClientNumber int 1..1000 0..4 PTUL ="" {} A:C:"\t"@1:1 L0; ClientName str .. 1..36 PXN ="" {} A:C:"\t"@1:1 L0; TypeTAXNumver int 0..3 1..1 PTUL ="" {} A:C:"\t"@1:1 L0; TAXNumber str .. 9..13 PXN ="" {} A:C:"\t"@1:1 L0; RecieverName str .. 1..36 PXN ="" {} A:C:"\t"@1:1 L0; VATNumber str .. 1..14 PXN ="" {} A:C:"\t"@1:1 L0; Address_01 str .. 1..36 PXN ="" {} A:C:"\t"@1:1 L0; Address_02 str .. 1..36 PXN ="" {} A:C:"\t"@1:1 L0
add_Std_DataFields A | DataField_01 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_02 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_03 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_04 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_05 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_06 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_07 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_08 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_09 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_10 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_11 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_12 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_13 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_14 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_15 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_16 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_17 str .. 0..218 - ="" {} B:C:","@1:1 L0
add_Std_DataFields B | ErrorCode str .. 1..1 P ="" {} B:C:""@1:1 L0; DataField_01 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_02 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_03 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_04 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_05 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_06 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_07 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_08 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_09 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_10 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_11 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_12 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_13 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_14 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_15 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_16 str .. 0..218 - ="" {} B:C:","@1:1 L0; DataField_17 str .. 0..218 - ="" {} B:C:","@1:1 L0
add_Std_DataFields C | -
add_Std_DateTimeRange A | From_DateTime str .. 6..12 PXN ="" {} B:C:""@1:1 L0; To_DateTime str .. 6..12 PXN ="" {} B:C:","@1:1 L0
add_Std_DateTimeRange B | From_DateTime str .. 6..12 PXN ="" {} B:C:""@1:1 L0; To_DateTime str .. 6..12 PXN ="" {} B:C:","@1:1 L0
add_Std_DateTimeRange C | From_DateTime str .. 17..23 XN ="" {} A:C:"\t"@1:1 L0; To_DateTime str .. 17..23 XN ="" {} A:C:"\t"@1:1 L0
add_Std_DepartmentAnswer A | OutputCode str .. 1..1 PTXN ="" {} B:C:""@1:1 L0 ped1; TaxGroup str .. 1..15 - ="" {} B:C:""@1:1 L0 pedR; RecSales int ..2147483647 1..11 - ="" {} B:C:","@1:1 L0; RecSum cur .. 1..9 - ="" {} B:C:","@1:1 L0; TotSales int ..2147483647 1..11 - ="" {} B:C:","@1:1 L0; TotSum cur .. 1..9 - ="" {} B:C:","@1:1 L0; Line1 str .. 1..218 - ="" {} B:C:","@1:1 L0; Line2 str .. 1..218 - ="" {} B:C:"\n"@1:1 L0
add_Std_DepartmentAnswer B | ErrorCode str .. 1..1 PTXN ="" {} B:C:""@1:1 L0 ped1; TaxGroup str .. 1..1 - ="" {} B:C:""@1:1 L0 pedR; RecSales str .. 1..218 - ="" {} B:C:","@1:1 L0; RecSum cur .. 1..9 - ="" {} B:C:","@1:1 L0; TotSales str .. 1..218 - ="" {} B:C:","@1:1 L0; TotSum cur .. 1..9 - ="" {} B:C:","@1:1 L0; Line1 str .. 1..218 - ="" {} B:C:","@1:1 L0; Line2 str .. 1..218 - ="" {} B:C:"\n"@1:1 L0
add_Std_DepartmentAnswer C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; TaxGr str .. 1..1 PX ="" {} A:C:"\t"@1:1 L0; Price cur 0.00..999999999.00 1..12 PTUL ="" {} A:C:"\t"@1:1 L0; TotSales int 0..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0; TotSum cur 0.00..999999999.00 1..12 P ="" {} A:C:"\t"@1:1 L0; StTotSales int 0..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0; StTotSum cur 0.00..999999999.00 1..12 P ="" {} A:C:"\t"@1:1 L0; DepartmentName str .. 0..218 - ="" {} A:C:"\t"@1:1 L0
add_Std_DiagnosticAnswer A | DeviceName str .. 1..218 P ="" {} B:C:""@1:1 L0; Firmware str .. 1..218 - ="" {} B:C:","@1:1 L0; CheckSum str .. 1..218 - ="" {} B:C:","@1:1 L0; Switches str .. 1..16 - ="" {} B:C:","@1:1 L0; SerialNumber str .. 8..8 - ="" {} B:C:","@1:1 L0; FiscalMemoryNumber str .. 8..8 - ="" {} B:C:","@1:1 L0
add_Std_DiagnosticAnswer B | DeviceName str .. 1..218 P ="" {} B:C:""@1:1 L0; Firmware str .. 1..218 - ="" {} B:C:","@1:1 L0; CheckSum str .. 1..218 - ="" {} B:C:","@1:1 L0; Switches str .. 1..16 - ="" {} B:C:","@1:1 L0; SerialNumber str .. 8..8 - ="" {} B:C:","@1:1 L0; FiscalMemoryNumber str .. 8..8 - ="" {} B:C:","@1:1 L0
add_Std_DiagnosticAnswer C | ErrorCode int -2147483648..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0; DeviceName str .. 1..255 P ="" {} A:C:"\t"@1:1 L0; FirmwareRevision str .. 1..255 P ="" {} A:C:"\t"@1:1 L0; FirmwareDate str .. 1..255 P ="" {} A:C:"\t"@1:1 L0; FirmwareTime str .. 1..4 P ="" {} A:C:"\t"@1:1 L0; CheckSum str .. 1..4 P ="" {} A:C:"\t"@1:1 L0; Switches str .. 1..8 P ="" {} A:C:"\t"@1:1 L0; SerialNumber str .. 1..8 P ="" {} A:C:"\t"@1:1 L0; FiscalMemoryNumber str .. 1..8 P ="" {} A:C:"\t"@1:1 L0
add_Std_DocumentType A | DocumentType str .. 1..1 PXN ="A" {"A","F","V","C","N","I","O","R","S","P","X","Z"} B:C:""@1:1 L0
add_Std_DocumentType B | DocumentType str .. 1..1 PXN ="A" {"A"} B:C:","@1:1 L0
add_Std_DocumentType C | -
add_Std_ErrorCode A | ErrorCode str .. 1..1 P ="" {} B:C:""@1:1 L0
add_Std_ErrorCode B | ErrorCode str .. 1..1 P ="" {} B:C:""@1:1 L0
add_Std_ErrorCode C | ErrorCode int -2147483648..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0
add_Std_ItemAnswer A | ErrorCode str .. 1..1 PXN ="" {} B:C:""@1:1 L0 ped1; PLU str .. 1..9 - ="" {} B:C:""@1:1 L0 pedR; TaxGroup str .. 1..1 E ="" {"A","B","C","D","E","F","G","H","А","Б","В","Г","Д","Е","Ж","З"} B:C:","@1:1 L0; Group int 1..99 1..2 TUL ="" {} B:C:","@1:1 L0; SinglePrice cur 0.00..99999.999 1..9 - ="" {} B:C:","@1:1 L0; Total cur 0.00..99999.999 1..9 - ="" {} B:C:","@1:1 L0; Sold qty 0.000..99999.999 4..9 - ="" {} B:C:","@1:1 L0; Available qty 0.000..99999.999 1..9 - ="" {} B:C:","@1:1 L0; ItemName str .. 1..218 - ="" {} B:C:","@1:1 L0
add_Std_ItemAnswer B | ErrorCode str .. 1..1 PXN ="" {} B:C:""@1:1 L0 ped1; PLU str .. 1..9 - ="" {} B:C:""@1:1 L0 pedR; TaxGroup str .. 1..1 E ="" {"A","B","C","D","E","F","G","H","А","Б","В","Г","Д","Е","Ж","З"} B:C:","@1:1 L0; Group int 1..9 1..2 TUL ="" {} B:C:","@1:1 L0; SinglePrice cur 0.00..99999.999 1..9 - ="" {} B:C:","@1:1 L0; Total cur 0.00..99999.999 1..9 - ="" {} B:C:","@1:1 L0; Sold qty 0.000..99999.999 4..9 - ="" {} B:C:","@1:1 L0; Available qty 0.000..99999.999 1..9 - ="" {} B:C:","@1:1 L0; ItemName str .. 1..218 - ="" {} B:C:","@1:1 L0
add_Std_ItemAnswer C | ErrorCode int -2147483648..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0; PLU int 1..100000 1..7 PTUL ="" {} A:C:"\t"@1:1 L0; TaxGroup str .. 1..1 PXNE ="" {"A","B","C","D","E","F","G","H","А","Б","В","Г","Д","Е","Ж","З"} A:C:"\t"@1:1 L0; Department int 0..99 1..2 PTUL ="" {} A:C:"\t"@1:1 L0; Group int 1..99 1..2 PTUL ="" {} A:C:"\t"@1:1 L0; PriceType int 0..2 1..1 PTUL ="" {} A:C:"\t"@1:1 L0; SinglePrice cur 0.00..9999999.99 1..10 PTUL ="" {} A:C:"\t"@1:1 L0; Total cur 0.00..9999999.999 1..11 - ="" {} A:C:"\t"@1:1 L0; Sold qty 0.000..99999.999 4..9 - ="" {} A:C:"\t"@1:1 L0; Available qty 0.000..99999.999 1..9 - ="" {} A:C:"\t"@1:1 L0; Barcode_01 str .. 0..13 - ="" {} A:C:"\t"@1:1 L0; Barcode_02 str .. 0..13 - ="" {} A:C:"\t"@1:1 L0; Barcode_03 str .. 0..13 - ="" {} A:C:"\t"@1:1 L0; Barcode_04 str .. 0..13 - ="" {} A:C:"\t"@1:1 L0; ItemName str .. 1..72 - ="" {} A:C:"\t"@1:1 L0; MeasurementUnit int 0..19 0..2 - ="" {} A:C:"\t"@1:1 L0
add_Std_ItemGroup A | Group int 1..99 1..2 PTUL ="" {} B:C:","@1:1 L0
add_Std_ItemGroup B | Group int 1..9 1..2 PTUL ="" {} B:C:","@1:1 L0
add_Std_ItemGroup C | Group int 1..99 1..2 PTUL ="" {} A:C:"\t"@1:1 L0
add_Std_ItemName A | ItemName str .. 1..36 PXN ="" {} B:C:","@1:1 L0
add_Std_ItemName B | ItemName str .. 1..22 PXN ="" {} B:C:","@1:1 L0
add_Std_ItemName C | ItemName str .. 1..72 PXN ="" {} A:C:"\t"@1:1 L0
add_Std_ItemPrice A | SinglePrice cur 0.00..999999.99 1..9 PTUL ="" {} B:C:","@1:1 L0
add_Std_ItemPrice B | SinglePrice cur 0.00..999999.99 1..9 PTUL ="" {} B:C:","@1:1 L0
add_Std_ItemPrice C | PriceType int 0..2 1..1 PTUL ="" {} A:C:"\t"@1:1 L0; SinglePrice cur 0.00..9999999.99 1..10 PTUL ="" {} A:C:"\t"@1:1 L0
add_Std_ItemQuantity A | Quantity qty 0.000..99999.999 1..10 PTUL ="" {} B:C:""@1:1 L0
add_Std_ItemQuantity B | Quantity qty 0.000..99999.999 1..10 PTUL ="" {} B:C:""@1:1 L0
add_Std_ItemQuantity C | AddQty str .. 1..1 - ="A" {} A:C:"\t"@1:1 L0; Quantity qty 0.001..99999.999 1..9 PTUL ="1.000" {} A:C:"\t"@1:1 L0
add_Std_LastFiscRecordAnswer A | ErrorCode str .. 1..1 - ="" {} B:C:""@1:1 L0; LastFRecordNumber str 0.. 1..4 - ="" {} B:C:","@1:1 L0; TaxA str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxB str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxC str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxD str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxE str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxF str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxG str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxH str .. 1..13 - ="" {} B:C:","@1:1 L0; Date str .. 6..6 - ="" {} B:C:","@1:1 L0
add_Std_LastFiscRecordAnswer B | ErrorCode str .. 1..1 - ="" {} B:C:""@1:1 L0; LastFRecordNumber str 0.. 1..4 - ="" {} B:C:","@1:1 L0; TaxA str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxB str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxC str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxD str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxE str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxF str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxG str .. 1..13 - ="" {} B:C:","@1:1 L0; TaxH str .. 1..13 - ="" {} B:C:","@1:1 L0; Date str .. 6..6 - ="" {} B:C:","@1:1 L0
add_Std_LastFiscRecordAnswer C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; LastFRecordNumber int 1..3650 1..4 PTUL ="" {} A:C:"\t"@1:1 L0; TaxA cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxB cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxC cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxD cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxE cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxF cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxG cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; TaxH cur 0.00..999999999.99 4..12 - ="" {} A:C:"\t"@1:1 L0; Date str .. 8..8 - ="" {} A:C:"\t"@1:1 L0
add_Std_PaymentOption A | Option str .. 1..1 PXNE ="" {"I","J","K","L","i","j","k","l","m","n","o","p","q","r","s"} B:C:""@1:1 L0
add_Std_PaymentOption B | Option str .. 1..1 PXNE ="" {"N","C","D","I","J"} B:C:""@1:1 L0
add_Std_PaymentOption C | -
add_Std_TaxGroup A | TaxGroup str .. 1..1 TXNE ="" {"A","B","C","D","E","F","G","H","А","Б","В","Г","Д","Е","Ж","З"} B:C:""@1:1 L0
add_Std_TaxGroup B | TaxGroup str .. 1..1 TXNE ="" {"А","Б","В","Г","Д","Е","Ж","З"} B:C:""@1:1 L0
add_Std_TaxGroup C | TaxGroup str .. 1..1 PXNE ="" {"A","B","C","D","E","F","G","H","А","Б","В","Г","Д","Е","Ж","З"} A:C:"\t"@1:1 L0
add_Std_TaxRatesAnswer A | ErrorCode str .. 1..1 PXN ="" {} B:C:""@1:1 L0 ped1; AA str .. 0..5 - ="" {} B:C:""@1:1 L0 pedR; BB str .. 1..2 PXN ="" {} B:C:","@1:1 L0; CC str .. 1..2 PXN ="" {} B:C:","@1:1 L0; DD str .. 1..2 PXN ="" {} B:C:","@1:1 L0; EE str .. 1..2 PXN ="" {} B:C:","@1:1 L0; FF str .. 1..2 PXN ="" {} B:C:","@1:1 L0; GG str .. 1..2 PXN ="" {} B:C:","@1:1 L0; HH str .. 1..2 PXN ="" {} B:C:","@1:1 L0; DDMMYY str .. 6..6 PXN ="" {} B:C:","@1:1 L0
add_Std_TaxRatesAnswer B | ErrorCode str .. 1..1 PXN ="" {} B:C:""@1:1 L0 ped1; AA str .. 0..5 - ="" {} B:C:""@1:1 L0 pedR; BB str .. 1..2 PXN ="" {} B:C:","@1:1 L0; CC str .. 1..2 PXN ="" {} B:C:","@1:1 L0; DD str .. 1..2 PXN ="" {} B:C:","@1:1 L0; EE str .. 1..2 PXN ="" {} B:C:","@1:1 L0; FF str .. 1..2 PXN ="" {} B:C:","@1:1 L0; GG str .. 1..2 PXN ="" {} B:C:","@1:1 L0; HH str .. 1..2 PXN ="" {} B:C:","@1:1 L0; DDMMYY str .. 6..6 PXN ="" {} B:C:","@1:1 L0
add_Std_TaxRatesAnswer C | ErrorCode int -2147483648..2147483647 1..11 PTUL ="" {} A:C:"\t"@1:1 L0; nZreport int 0..2147483647 1..11 PT ="" {} A:C:"\t"@1:1 L0; TaxA cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxB cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxC cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxD cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxE cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxF cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxG cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; TaxH cur 0.00..100.00 4..12 PUL ="" {} A:C:"\t"@1:1 L0; EntDate str .. 1..8 - ="" {} A:C:"\t"@1:1 L0
add_Std_TaxValues A | TaxA cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxB cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxC cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxD cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxE cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxF cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxG cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0; TaxH cur 0.00..9999999.99 4..10 P ="" {} B:C:","@1:1 L0
add_Std_TaxValues B | TaxA cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:""@1:1 L0; TaxB cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxC cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxD cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxE cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxF cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxG cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0; TaxH cur 0.00..9999999.99 4..10 PTUL ="" {} B:C:","@1:1 L0
add_Std_TaxValues C | TaxA cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxB cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxC cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxD cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxE cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxF cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxG cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0; TaxH cur 0.00..999999999.00 1..12 - ="" {} A:C:"\t"@1:1 L0
