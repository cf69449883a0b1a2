#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPortalDirf[] = {
    {.nome = "ano", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Ano do rendimento"},
    {.nome = "disponivel",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .descricao = "Disponibilizar o ano para o portal"},
};

constexpr ColunaDecl colunasCargosComposicaoSalario[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód cargo"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód. evento"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .valorDefault = "0.00",
     .descricao = "Valor"},
    {.nome = "proporcional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .check = "chk_carg_compSal_proporc",
     .put = "putSimNao",
     .descricao = "Proporcional aos afastamentos"},
    {.nome = "finsComplementoSalario",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_carg_compSal_finCompSal",
     .put = "putSimNao",
     .descricao = "Faz parte para fins de complemento salarial"},
    {.nome = "processamento",
     .tipo = tcChar,
     .tamanho = 3,
     .check = "chk_carg_compSal_processa",
     .put = "putCalculosFixos",
     .descricao = "Processamento"},
    {.nome = "complementoSalario",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .descricao = "Complemento do salário"},
};

constexpr FkDecl fksCargosComposicaoSalario[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo", .onDelete = tfCascade},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasFuncoesComposicaoSalario[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód função"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód. evento"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .valorDefault = "0.00",
     .descricao = "Valor"},
    {.nome = "proporcional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .check = "chk_func_compSal_prop",
     .put = "putSimNao",
     .descricao = "Proporcional aos afastamentos"},
    {.nome = "finsComplementoSalario",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_func_compSal_FinsCompSal",
     .put = "putSimNao",
     .descricao = "Faz parte para fins de complemento salarial"},
    {.nome = "processamento",
     .tipo = tcChar,
     .tamanho = 3,
     .check = "chk_func_compSal_proc",
     .put = "putCalculosFixos",
     .descricao = "Processamento"},
    {.nome = "complementoSalario",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .descricao = "Complemento do salário"},
};

constexpr FkDecl fksFuncoesComposicaoSalario[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo", .onDelete = tfCascade},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasFpAdiantamentosDecimo[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do processo"},
    {.nome = "anoReferencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano de referência"},
    {.nome = "eventoDesconto",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Cód. evento de desconto"},
    {.nome = "valorAdiantamento",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Valor do adiantamento"},
    {.nome = "dataRecibo", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do recibo"},
    {.nome = "observacao", .tipo = tcText, .descricao = "Observação"},
};

constexpr FkDecl fksFpAdiantamentosDecimo[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idProcesso", .tabela = "fp_processos", .referencias = "id", .onDelete = tfCascade},
    {.campos = "eventoDesconto", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesFpAdiantamentosDecimo[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_adiantamentosDe"},
    {.campos = "idProcesso", .nome = "idProcessofp_adiantamentos"},
};

constexpr ColunaDecl colunasFpFeriasSolicitacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "dataInicioAquisicao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data inicio aquisição"},
    {.nome = "dataFimAquisicao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data fim aquisição"},
    {.nome = "abonoFerias",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_fp_fer_solic_abonoFerias",
     .put = "putSimNaoAlfa",
     .descricao = "abono férias"},
    {.nome = "adiantamentoDecimo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_fp_fer_solic_adiant13",
     .put = "putSimNaoAlfa",
     .descricao = "adiantamento décimo"},
    {.nome = "dataSolicitacaoAbono", .tipo = tcDate, .descricao = "Data solicitação"},
    {.nome = "dataSolicitacaoDecimo", .tipo = tcDate, .descricao = "Data solicitação"},
};

constexpr ColunaDecl colunasFpAtosIndisciplinares[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "idPessoasMovimentacoes", .tipo = tcInt, .descricao = "ID movimentação"},
    {.nome = "tipoAto",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_fp_atosIndiscip_tipoAto",
     .put = "putTiposAtosIndisciplinares",
     .descricao = "Tipo do ato"},
    {.nome = "dataAfastamento", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Dt afastamento"},
    {.nome = "dataRetorno", .tipo = tcDate, .descricao = "Dt retorno"},
    {.nome = "qtdDias", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Qtd. dias"},
    {.nome = "observacao", .tipo = tcText, .descricao = "Observação"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .descricao = "Cód evento"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .valorDefault = "0.0000",
     .descricao = "Valor evento"},
    {.nome = "idEventoFixo", .tipo = tcInt, .descricao = "ID evento fixo"},
};

constexpr FkDecl fksFpAtosIndisciplinares[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onUpdate = tfCascade},
    {.campos = "idPessoasMovimentacoes", .tabela = "pessoas_movimentacoes", .referencias = "ID"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesFpAtosIndisciplinares[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_atosIndisciplin"},
    {.campos = "idPessoasMovimentacoes", .nome = "idPessoasMovFp_atosIndisci"},
};

constexpr ColunaDecl colunasPessoasPeriodosAquisitivos[] = {
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "mes", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Mês do processo"},
    {.nome = "ano", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano do processo"},
    {.nome = "dataIni", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data inicial do período aquisitivo"},
    {.nome = "dataFim", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data final do período aquisitivo"},
    {.nome = "faltas",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Quantidade de faltas do período aquisitivo"},
    {.nome = "avos", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Quantidade de avos"},
};

constexpr FkDecl fksPessoasPeriodosAquisitivos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesPessoasPeriodosAquisitivos[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_periodos_a"},
};

constexpr ColunaDecl colunasPessoasInfoCompetencia[] = {
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "ano", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano"},
    {.nome = "mes", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Mês"},
    {.nome = "indGeradoCAGED",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Gerado CAGED"},
    {.nome = "tempoServMesAtual",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 1,
     .descricao = "Tempo serviço no mês corrente"},
    {.nome = "saldoFgts_total",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .valorDefault = "0",
     .descricao = "Saldo FGTS total colaborador"},
    {.nome = "saldoFgts_mes",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .valorDefault = "0",
     .descricao = "Saldo FGTS mês colaborador"},
    {.nome = "tipoSalario", .tipo = tcVarchar, .tamanho = 1, .descricao = "Tipo do salário"},
    {.nome = "remuneracao",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Remuneração colaborador"},
    {.nome = "ch_mensal", .tipo = tcDecimal, .tamanho = 10, .precisao = 2, .descricao = "Horas mensal"},
    {.nome = "codDepartamento", .tipo = tcVarchar, .tamanho = 13, .descricao = "Código do departamento"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Código do cargo"},
    {.nome = "indMV",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Indicador de cálculo da Previdência Social"},
};

constexpr FkDecl fksPessoasInfoCompetencia[] = {
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesPessoasInfoCompetencia[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_info_compe"},
};

constexpr ColunaDecl colunasPessoasInfoProcessos[] = {
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do processo"},
    {.nome = "idFerias", .tipo = tcInt, .descricao = "ID das férias"},
    {.nome = "idRescisao", .tipo = tcInt, .descricao = "ID da rescisão"},
    {.nome = "idRPA", .tipo = tcInt, .descricao = "ID do autônomo"},
    {.nome = "idRRA", .tipo = tcInt, .descricao = "ID do RRA"},
    {.nome = "sequencial", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Sequencial do recibo"},
    {.nome = "remuneracao",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Remuneração colaborador"},
    {.nome = "qtdDependentesSF", .tipo = tcInt, .descricao = "Dependentes de Salário Família"},
    {.nome = "qtdDependentesIR", .tipo = tcInt, .descricao = "Dependentes de Imposto de Renda"},
};

constexpr FkDecl fksPessoasInfoProcessos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idProcesso", .tabela = "fp_processos", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idFerias", .tabela = "ferias", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idRescisao", .tabela = "rescisoes", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idRPA", .tabela = "fp_movim_autonomos", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idRRA", .tabela = "rra_processos", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesPessoasInfoProcessos[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_info_proce"},
    {.campos = "idProcesso", .nome = "idProcessopessoas_info_pro"},
    {.campos = "idFerias", .nome = "idFeriaspessoas_info_proce"},
    {.campos = "idRescisao", .nome = "idRescisaopessoas_info_pro"},
    {.campos = "idRPA", .nome = "idRPApessoas_info_processo"},
    {.campos = "idRRA", .nome = "idRRApessoas_info_processo"},
};

constexpr ColunaDecl colunasPessoasContaHistorico[] = {
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "idPensionista", .tipo = tcInt, .descricao = "ID do pensionista (alimento)"},
    {.nome = "idUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do usuário"},
    {.nome = "idAgencia", .tipo = tcInt, .descricao = "ID agência colaborador"},
    {.nome = "contaCorrente_numero",
     .tipo = tcVarchar,
     .tamanho = 10,
     .descricao = "Conta número colaborador"},
    {.nome = "contaCorrente_dv", .tipo = tcChar, .tamanho = 1, .descricao = "Conta DV colaborador"},
    {.nome = "contaCorrente_tipo", .tipo = tcVarchar, .tamanho = 5, .descricao = "Conta tipo colaborador"},
    {.nome = "dataAlteracao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da alteração"},
};

constexpr FkDecl fksPessoasContaHistorico[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idPensionista", .tabela = "func_pensionistas", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idAgencia", .tabela = "agencias", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesPessoasContaHistorico[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_conta_hist"},
    {.campos = "idPensionista", .nome = "idPensionistapessoas_conta"},
};

constexpr ColunaDecl colunasMediasSalarioVariavel[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idFerias", .tipo = tcInt, .descricao = "ID das Férias"},
    {.nome = "idRescisao", .tipo = tcInt, .descricao = "ID da Rescisão"},
    {.nome = "tipoMedia", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Origem das médias"},
    {.nome = "codEvento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do evento"},
    {.nome = "dataIniAquisicao",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Início do período aquisitivo"},
    {.nome = "dataFimAquisicao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Fim do período aquisitivo"},
    {.nome = "total", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Total"},
    {.nome = "mediaHora", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Média hora"},
    {.nome = "mediaReal", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Média real"},
    {.nome = "mes1", .tipo = tcInt, .descricao = "Primeiro mês"},
    {.nome = "ano1", .tipo = tcInt, .descricao = "Ano do primeiro mês"},
    {.nome = "valorMes1",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do primeiro mês"},
    {.nome = "maiorMes1", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes2", .tipo = tcInt, .descricao = "Segundo mês"},
    {.nome = "ano2", .tipo = tcInt, .descricao = "Ano do segundo mês"},
    {.nome = "valorMes2",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do segundo mês"},
    {.nome = "maiorMes2", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes3", .tipo = tcInt, .descricao = "Terceiro mês"},
    {.nome = "ano3", .tipo = tcInt, .descricao = "Ano do terceiro mês"},
    {.nome = "valorMes3",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do terceiro mês"},
    {.nome = "maiorMes3", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes4", .tipo = tcInt, .descricao = "Quarto mês"},
    {.nome = "ano4", .tipo = tcInt, .descricao = "Ano do quarto mês"},
    {.nome = "valorMes4",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do quarto mês"},
    {.nome = "maiorMes4", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes5", .tipo = tcInt, .descricao = "Quinto mês"},
    {.nome = "ano5", .tipo = tcInt, .descricao = "Ano do quinto mês"},
    {.nome = "valorMes5",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do quinto mês"},
    {.nome = "maiorMes5", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes6", .tipo = tcInt, .descricao = "Sexto mês"},
    {.nome = "ano6", .tipo = tcInt, .descricao = "Anod do sexto mês"},
    {.nome = "valorMes6", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Valor do sexto mês"},
    {.nome = "maiorMes6", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes7", .tipo = tcInt, .descricao = "Sétimo mês"},
    {.nome = "ano7", .tipo = tcInt, .descricao = "Ano do sétimo mês"},
    {.nome = "valorMes7",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do sétimo mês"},
    {.nome = "maiorMes7", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes8", .tipo = tcInt, .descricao = "Oitavo mês"},
    {.nome = "ano8", .tipo = tcInt, .descricao = "Ano do oitavo mês"},
    {.nome = "valorMes8",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do oitavo mês"},
    {.nome = "maiorMes8", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes9", .tipo = tcInt, .descricao = "Nono mês"},
    {.nome = "ano9", .tipo = tcInt, .descricao = "Ano do nono mês"},
    {.nome = "valorMes9", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Valor do nono mês"},
    {.nome = "maiorMes9", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes10", .tipo = tcInt, .descricao = "Décimo mês"},
    {.nome = "ano10", .tipo = tcInt, .descricao = "Ano do décimo mês"},
    {.nome = "valorMes10",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do décimo mês"},
    {.nome = "maiorMes10", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes11", .tipo = tcInt, .descricao = "Décimo primeiro mês"},
    {.nome = "ano11", .tipo = tcInt, .descricao = "Ano do décimo primeiro mês"},
    {.nome = "valorMes11",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do décimo primeiro mês"},
    {.nome = "maiorMes11", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
    {.nome = "mes12", .tipo = tcInt, .descricao = "Décimo segundo mês"},
    {.nome = "ano12", .tipo = tcInt, .descricao = "Ano do décimo segundo mês"},
    {.nome = "valorMes12",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Valor do décimo segundo mês"},
    {.nome = "maiorMes12", .tipo = tcChar, .tamanho = 1, .descricao = "O mês é um de maior valor"},
};

constexpr FkDecl fksMediasSalarioVariavel[] = {
    {.campos = "idFerias", .tabela = "ferias", .referencias = "ID", .onDelete = tfCascade},
    {.campos = "idRescisao", .tabela = "rescisoes", .referencias = "ID", .onDelete = tfCascade},
    {.campos = "codEvento", .tabela = "fp_eventos", .referencias = "codigo", .onDelete = tfCascade},
};

constexpr IndexDecl indicesMediasSalarioVariavel[] = {
    {.campos = "idFerias,idRescisao,tipoMedia,codEvento,dataIniAquisicao",
     .nome = "idmedias_salario_variavel",
     .unico = true},
};

constexpr ColunaDecl colunasPessoasPreAdmissao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codHierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código empresa colaborador"},
    {.nome = "tipoPessoa", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Tipo colaborador"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome do colaborador"},
    {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .nulo = tcNotNull, .descricao = "CPF do colaborador"},
    {.nome = "dataNascimento", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data nascimento colaborador"},
    {.nome = "dataAdmissao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data admissão colaborador"},
    {.nome = "codigo", .tipo = tcVarchar, .tamanho = 6, .descricao = "Matrícula do colaborador"},
    {.nome = "matricula_esocial",
     .tipo = tcVarchar,
     .tamanho = 30,
     .descricao = "Matrícula do colaborador para o esocial"},
    {.nome = "codCategoria", .tipo = tcVarchar, .tamanho = 3, .descricao = "Categoria eSocial"},
    {.nome = "natAtividade", .tipo = tcVarchar, .tamanho = 1, .descricao = "Natureza da ativadade"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .descricao = "Cargo"},
    {.nome = "tipoSalario", .tipo = tcVarchar, .tamanho = 1, .descricao = "Tipo salário colaborador"},
    {.nome = "remuneracao",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .descricao = "Remuneração colaborador"},
    {.nome = "tipoContrato", .tipo = tcVarchar, .tamanho = 1, .descricao = "Tipo de contrato de trabalho"},
    {.nome = "dataTermino", .tipo = tcDate, .descricao = "Data de término"},
    {.nome = "esocial_status",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Status do eSocial"},
};

constexpr FkDecl fksPessoasPreAdmissao[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "portal_dirf",
     .descricao = "Anos para impressão do rendimento anual",
     .log = "portal_dirf",
     .colunas = colunasPortalDirf,
     .primaryKey = "ano"},
    {.nome = "cargos_composicaoSalario",
     .descricao = "Cargos - Composição de salários",
     .log = "cargos_composicaosal",
     .colunas = colunasCargosComposicaoSalario,
     .primaryKey = "ID",
     .fks = fksCargosComposicaoSalario},
    {.nome = "funcoes_composicaoSalario",
     .descricao = "Funções - Composição de salários",
     .log = "funcoes_composicaosa",
     .colunas = colunasFuncoesComposicaoSalario,
     .primaryKey = "ID",
     .fks = fksFuncoesComposicaoSalario},
    {.nome = "fp_adiantamentosDecimo",
     .descricao = "Adiantamentos de 13º salários (extra)",
     .log = "fp_adiantamentosdeci",
     .colunas = colunasFpAdiantamentosDecimo,
     .primaryKey = "ID",
     .fks = fksFpAdiantamentosDecimo,
     .indices = indicesFpAdiantamentosDecimo},
    {.nome = "fp_ferias_solicitacoes",
     .descricao = "Solicitação de abono de férias",
     .log = "fp_ferias_solicitaco",
     .colunas = colunasFpFeriasSolicitacoes,
     .primaryKey = "id"},
    {.nome = "fp_atosIndisciplinares",
     .descricao = "Atos indisciplinares dos colaboradores",
     .log = "fp_atosindisciplinar",
     .colunas = colunasFpAtosIndisciplinares,
     .primaryKey = "id",
     .fks = fksFpAtosIndisciplinares,
     .indices = indicesFpAtosIndisciplinares},
    {.nome = "pessoas_periodos_aquisitivos",
     .descricao = "Pessoas períodos aquisitivos",
     .log = "pessoas_periodos_aqu",
     .colunas = colunasPessoasPeriodosAquisitivos,
     .fks = fksPessoasPeriodosAquisitivos,
     .indices = indicesPessoasPeriodosAquisitivos},
    {.nome = "pessoas_info_competencia",
     .descricao = "Informações dos colaboradores por competência",
     .log = "pessoas_info_compete",
     .colunas = colunasPessoasInfoCompetencia,
     .primaryKey = "idPessoa,mes,ano",
     .fks = fksPessoasInfoCompetencia,
     .indices = indicesPessoasInfoCompetencia},
    {.nome = "pessoas_info_processos",
     .descricao = "Sequencial de recibo de pagamento do colaborador",
     .log = "pessoas_info_process",
     .colunas = colunasPessoasInfoProcessos,
     .primaryKey = "idPessoa,idProcesso,sequencial",
     .fks = fksPessoasInfoProcessos,
     .indices = indicesPessoasInfoProcessos},
    {.nome = "pessoas_conta_historico",
     .descricao = "Histórico de alterações dos dados bancários",
     .log = "pessoas_conta_histor",
     .colunas = colunasPessoasContaHistorico,
     .fks = fksPessoasContaHistorico,
     .indices = indicesPessoasContaHistorico},
    {.nome = "medias_salario_variavel",
     .descricao = "Médias de salário variável de férias e rescisões",
     .log = "medias_salario_varia",
     .colunas = colunasMediasSalarioVariavel,
     .primaryKey = "id",
     .fks = fksMediasSalarioVariavel,
     .indices = indicesMediasSalarioVariavel},
    {.nome = "pessoas_pre_admissao",
     .descricao = "Tabela de pré-admissão do colaborador",
     .log = "pessoas_pre_admissao",
     .colunas = colunasPessoasPreAdmissao,
     .primaryKey = "id",
     .fks = fksPessoasPreAdmissao},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasFolhaColaborador{kTabelas};

namespace {

constexpr ColunaDecl colunasSindicatos0[] = {
    {.nome = "fin_evento_contribSindical",
     .tipo = tcChar,
     .tamanho = 4,
     .descricao = "Evento integ financ contrib sind empregado"},
};

constexpr FkDecl fksSindicatos0[] = {
    {.campos = "fin_evento_contribSindical", .tabela = "fp_eventos", .referencias = "Codigo"},
};

constexpr FkDecl fksPessoas1[] = {
    {.campos = "idPreAdmissao", .tabela = "pessoas_pre_admissao", .referencias = "id"},
};

constexpr AdicaoDecl kAdicoes[] = {
    {.tabela = "sindicatos",
     .apos = "fp_atosIndisciplinares",
     .colunas = colunasSindicatos0,
     .fks = fksSindicatos0},
    {.tabela = "pessoas", .apos = "pessoas_pre_admissao", .fks = fksPessoas1},
};

}  // namespace

const std::span<const AdicaoDecl> kTabelasFolhaColaboradorAdicoes{kAdicoes};

}  // namespace kelpo::core::schema
