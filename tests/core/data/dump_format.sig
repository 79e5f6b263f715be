# Two commands as the description dump writes them.
058/1/0 058_sale_Sell_PLU / sale_Sell_PLU / Sell_PLU | sale | pct_BGKLEN_02 | vis | in: Tax str .. 1..1 PE ="" {"А","Б"} B:C:""@1:1 L0; Qty qty 0.001..99999.999 1..10 TUL ="" {} B:C:"*"@1:1 L0; Tab str .. 1..1 - ="\t" {} A:C:"[TAB]"@1:1 L1 nogen | out: ErrorCode str .. 1..1 P ="" {} B:C:""@1:1 L0; Text str .. 0..48 - ="" {} B:C:"\"\x01"@1:1 L0
255/0/0 command255Variant0Version0 / read_Nothing /  |  | pct_StandartDelimiters | vis | in: - | out: -
