#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasFuncAlteracaoSalario[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "salarioAnterior",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Remuneração anterior"},
    {.nome = "salarioNovo",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Nova remuneração"},
    {.nome = "dataAlteracao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da alteração salarial"},
    {.nome = "dataEfeito", .tipo = tcDate, .descricao = "Data de efeito da alteração salarial"},
    {.nome = "motivo", .tipo = tcVarchar, .tamanho = 255, .descricao = "Motivo alt salário"},
    {.nome = "idMotivo", .tipo = tcInt, .descricao = "Origem da alteração"},
    {.nome = "tempoServico",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 1,
     .valorDefault = "0.0",
     .descricao = "Tempo de Serviço"},
    {.nome = "idRegistroAlteracao", .tipo = tcInt, .descricao = "Id registro alt cargo/função"},
    {.nome = "idLoteItemReajuste", .tipo = tcInt, .descricao = "Id do item do lote do reajuste salarial"},
    {.nome = "idClasseTabela", .tipo = tcInt, .descricao = "ID da Tabela de Salários"},
    {.nome = "numeroStepAnterior", .tipo = tcInt, .descricao = "Número do Step anterior"},
    {.nome = "numeroStepNovo", .tipo = tcInt, .descricao = "Número do Step novo"},
    {.nome = "codTabelaSalarial", .tipo = tcChar, .tamanho = 4, .descricao = "Código da tabela salarial"},
};

constexpr FkDecl fksFuncAlteracaoSalario[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idRegistroAlteracao", .tabela = "pessoas_registroAlteracao", .referencias = "id"},
    {.campos = "idMotivo", .tabela = "cs_tabela_motivos", .referencias = "ID"},
    {.campos = "idLoteItemReajuste", .tabela = "fp_lote_itens_reajSal", .referencias = "ID"},
    {.campos = "codTabelaSalarial", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "idClasseTabela", .tabela = "cs_salarios_steps", .referencias = "id"},
};

constexpr IndexDecl indicesFuncAlteracaoSalario[] = {
    {.campos = "idPessoa", .nome = "idPessoafunc_AlteracaoSala"},
};

constexpr ColunaDecl colunasFpLoteExtras[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 60, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento extra"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor padrão"},
    {.nome = "filtroProcessos", .tipo = tcText, .nulo = tcNotNull, .descricao = "Filtro - Processos"},
    {.nome = "filtroHierarquia", .tipo = tcText, .descricao = "Filtro - Hierarquia"},
    {.nome = "filtroDepartamento", .tipo = tcText, .descricao = "Filtro - Departamento"},
    {.nome = "filtroCargo", .tipo = tcText, .descricao = "Filtro - Cargo"},
    {.nome = "filtroFuncao", .tipo = tcText, .descricao = "Filtro - Função"},
    {.nome = "filtroSindicato", .tipo = tcText, .descricao = "Filtro - Sindicato"},
    {.nome = "idFiltro", .tipo = tcInt, .descricao = "ID filtro específico"},
};

constexpr FkDecl fksFpLoteExtras[] = {
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasFpEventosExtras[] = {
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do processo"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento extra"},
    {.nome = "origem", .tipo = tcChar, .tamanho = 3, .descricao = "Origem evento extra"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor evento extra"},
    {.nome = "idLoteExtra", .tipo = tcInt, .descricao = "Id lote lançamento (coletivo)"},
};

constexpr FkDecl fksFpEventosExtras[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idProcesso", .tabela = "fp_processos", .referencias = "ID"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "idLoteExtra", .tabela = "fp_lote_Extras", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesFpEventosExtras[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_eventos_Extras"},
    {.campos = "idProcesso", .nome = "idProcessofp_eventos_Extra"},
};

constexpr FkDecl fksFpEventosExtrasXml[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idProcesso", .tabela = "fp_processos", .referencias = "ID"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "idLoteExtra", .tabela = "fp_lote_Extras", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesFpEventosExtrasXml[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_eventos_Extxml"},
    {.campos = "idProcesso", .nome = "idProcessofp_evt_Extxml"},
};

constexpr ColunaDecl colunasFpEventosExtrasPonto[] = {
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do processo"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento extra"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor evento extra"},
    {.nome = "idPeriodo",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Id do período do ponto que gerou o evento"},
};

constexpr FkDecl fksFpEventosExtrasPonto[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idProcesso", .tabela = "fp_processos", .referencias = "ID"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesFpEventosExtrasPonto[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_eventos_ex_pont"},
    {.campos = "idProcesso", .nome = "idProcessofp_eventos_ex_po"},
};

constexpr ColunaDecl colunasFpEventosExtrasDiario[] = {
    {.nome = "ID", .tipo = tcAutoLongInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idProcesso", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do processo"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "dataOcorrencia", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da ocorrência"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento extra"},
    {.nome = "origem", .tipo = tcChar, .tamanho = 3, .descricao = "Origem evento extra"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor evento extra"},
};

constexpr FkDecl fksFpEventosExtrasDiario[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idProcesso", .tabela = "fp_processos", .referencias = "ID"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesFpEventosExtrasDiario[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_eventos_ex_dia"},
    {.campos = "idProcesso", .nome = "idProcessofp_eventos_ex_di"},
};

constexpr ColunaDecl colunasFpLoteFixos[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "descricao", .tipo = tcVarchar, .tamanho = 60, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento fixo"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor padrão"},
    {.nome = "filtroHierarquia", .tipo = tcText, .descricao = "Filtro - Hierarquia"},
    {.nome = "filtroDepartamento", .tipo = tcText, .descricao = "Filtro - Departamento"},
    {.nome = "filtroCargo", .tipo = tcText, .descricao = "Filtro - Cargo"},
    {.nome = "filtroFuncao", .tipo = tcText, .descricao = "Filtro - Função"},
    {.nome = "filtroGrupoPagamento", .tipo = tcText, .descricao = "Filtro - Grupo pagamento"},
    {.nome = "filtroSindicato", .tipo = tcText, .descricao = "Filtro - Sindicato"},
    {.nome = "idFiltro", .tipo = tcInt, .descricao = "ID filtro específico"},
    {.nome = "parcelaatual",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Núm parc atual fixo"},
    {.nome = "totalParcelas",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Total parcelas fixo"},
    {.nome = "processamento",
     .tipo = tcChar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Processamento fp fixo"},
    {.nome = "mes", .tipo = tcInt, .descricao = "Mês início proc fp"},
    {.nome = "ano", .tipo = tcInt, .descricao = "Ano início proc fp"},
    {.nome = "calculoProporcional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Cálculo proporcional ao número de dias"},
    {.nome = "calculoIntegral",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Cálculo integral dos afastados"},
    {.nome = "ativoSemMovimentacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Calcular para os colaboradores ativos sem movimentação"},
    {.nome = "calculoMovimentacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "E",
     .descricao = "Movimentação a ser calculada o fixo"},
};

constexpr FkDecl fksFpLoteFixos[] = {
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasFpLoteFixosMovimentacoes[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idLoteFixo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do lote fixo"},
    {.nome = "codMovimentacao",
     .tipo = tcVarchar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .descricao = "Código da movimentação"},
};

constexpr FkDecl fksFpLoteFixosMovimentacoes[] = {
    {.campos = "idLoteFixo", .tabela = "fp_lote_Fixos", .referencias = "ID", .onDelete = tfCascade},
    {.campos = "codMovimentacao", .tabela = "tabela_movimentacoes", .referencias = "codigo"},
};

constexpr ColunaDecl colunasFpEventosFixos[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id colaborador"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód evento fixo"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor evento fixo"},
    {.nome = "parcelaatual",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Núm parc atual fixo"},
    {.nome = "totalParcelas",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Total parcelas fixo"},
    {.nome = "processamento",
     .tipo = tcChar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Processamento fp fixo"},
    {.nome = "mes", .tipo = tcInt, .descricao = "Mês início proc fp"},
    {.nome = "ano", .tipo = tcInt, .descricao = "Ano início proc fp"},
    {.nome = "calculoProporcional",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_fp_Eve_Fix_calcProp",
     .put = "putSimNao",
     .descricao = "Cálculo proporcional ao número de dias"},
    {.nome = "calculoIntegral",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_fp_Eve_Fix_calcInt",
     .put = "putSimNao",
     .descricao = "Cálculo integral dos afastados"},
    {.nome = "ativoSemMovimentacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Calcular para os colaboradores ativos sem movimentação"},
    {.nome = "calculoMovimentacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "E",
     .check = "chk_fp_Eve_Fix_calcMovto",
     .put = "putCalculoMovimentacao",
     .descricao = "Movimentação a ser calculada o fixo"},
    {.nome = "idLoteFixo", .tipo = tcInt, .descricao = "Id lote lançamento (coletivo)"},
};

constexpr FkDecl fksFpEventosFixos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "idLoteFixo", .tabela = "fp_lote_Fixos", .referencias = "id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesFpEventosFixos[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_Eventos_Fixos"},
};

constexpr ColunaDecl colunasFpEventosFixosMovimentacoes[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idEventoFixo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do evento fixo"},
    {.nome = "codMovimentacao",
     .tipo = tcVarchar,
     .tamanho = 2,
     .nulo = tcNotNull,
     .descricao = "Código da movimentação"},
};

constexpr FkDecl fksFpEventosFixosMovimentacoes[] = {
    {.campos = "idEventoFixo", .tabela = "fp_eventos_fixos", .referencias = "ID", .onDelete = tfCascade},
    {.campos = "codMovimentacao", .tabela = "tabela_movimentacoes", .referencias = "codigo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "func_AlteracaoSalario",
     .descricao = "Colaboradores - Alterações salariais",
     .log = "func_alteracaosalari",
     .colunas = colunasFuncAlteracaoSalario,
     .primaryKey = "ID",
     .fks = fksFuncAlteracaoSalario,
     .indices = indicesFuncAlteracaoSalario},
    {.nome = "fp_lote_Extras",
     .descricao = "Lote de lançamento verbas extras",
     .log = "fp_lote_extras",
     .colunas = colunasFpLoteExtras,
     .primaryKey = "ID",
     .fks = fksFpLoteExtras},
    {.nome = "fp_eventos_extras",
     .descricao = "Colaboradores - Movimento extra",
     .log = "fp_eventos_extras",
     .colunas = colunasFpEventosExtras,
     .primaryKey = "idProcesso,idPessoa,evento",
     .fks = fksFpEventosExtras,
     .indices = indicesFpEventosExtras},
    {.nome = "fp_eventos_extras_xml",
     .descricao = "Colaboradores - Movimento extra - XML",
     .log = "fp_eventos_extxml",
     .colunas = colunasFpEventosExtras,  // the columns of fp_eventos_extras
     .primaryKey = "idProcesso,idPessoa,evento",
     .fks = fksFpEventosExtrasXml,
     .indices = indicesFpEventosExtrasXml},
    {.nome = "fp_eventos_extras_ponto",
     .descricao = "Evento exportados do ponto para o movimento extra dos colaboradores",
     .log = "fp_eventos_extras_po",
     .colunas = colunasFpEventosExtrasPonto,
     .fks = fksFpEventosExtrasPonto,
     .indices = indicesFpEventosExtrasPonto},
    {.nome = "fp_eventos_extras_diario",
     .descricao = "Colaboradores - Movimento extra diário",
     .log = "fp_eventos_extras_di",
     .colunas = colunasFpEventosExtrasDiario,
     .primaryKey = "ID",
     .fks = fksFpEventosExtrasDiario,
     .indices = indicesFpEventosExtrasDiario},
    {.nome = "fp_lote_Fixos",
     .descricao = "Lote de lançamento verbas fixas",
     .log = "fp_lote_fixos",
     .colunas = colunasFpLoteFixos,
     .primaryKey = "ID",
     .fks = fksFpLoteFixos},
    {.nome = "fp_lote_Fixos_Movimentacoes",
     .descricao = "Movimentações do lote de verbas fixas",
     .log = "fp_lote_fixos_movime",
     .colunas = colunasFpLoteFixosMovimentacoes,
     .primaryKey = "ID",
     .fks = fksFpLoteFixosMovimentacoes},
    {.nome = "fp_eventos_fixos",
     .descricao = "Colaboradores - Movimento fixo",
     .log = "fp_eventos_fixos",
     .colunas = colunasFpEventosFixos,
     .primaryKey = "ID",
     .fks = fksFpEventosFixos,
     .indices = indicesFpEventosFixos},
    {.nome = "fp_eventos_fixos_movimentacoes",
     .descricao = "Colaboradores - Mov fixo (situações)",
     .log = "fp_eventos_fixos_mov",
     .colunas = colunasFpEventosFixosMovimentacoes,
     .primaryKey = "ID",
     .fks = fksFpEventosFixosMovimentacoes},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasFolhaLancamentos{kTabelas};

}  // namespace kelpo::core::schema
