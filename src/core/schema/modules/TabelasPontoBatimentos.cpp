#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPtEspelhoPonto[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "dataPonto", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do ponto"},
    {.nome = "prog_idHorario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do horario"},
    {.nome = "prog_idHorarioSobreaviso", .tipo = tcInt, .descricao = "Id do horario de sobreaviso"},
    {.nome = "prog_horarioEntrada", .tipo = tcTimeStamp, .descricao = "Programado 1 entrada"},
    {.nome = "prog_intervEntrada", .tipo = tcTimeStamp, .descricao = "Programado 1 saída"},
    {.nome = "prog_intervSaida", .tipo = tcTimeStamp, .descricao = "Programado 2 entrada"},
    {.nome = "prog_horarioSaida", .tipo = tcTimeStamp, .descricao = "Programado 2 saída"},
    {.nome = "prog_entrada3", .tipo = tcTimeStamp, .descricao = "Programado 3 entrada"},
    {.nome = "prog_saida3", .tipo = tcTimeStamp, .descricao = "Programado 3 saída"},
    {.nome = "prog_entrada4", .tipo = tcTimeStamp, .descricao = "Programado 4 entrada"},
    {.nome = "prog_saida4", .tipo = tcTimeStamp, .descricao = "Programado 4 saída"},
    {.nome = "real_horarioEntrada", .tipo = tcTimeStamp, .descricao = "1 Entrada expediente"},
    {.nome = "real_intervSaida", .tipo = tcTimeStamp, .descricao = "1 Saída expediente"},
    {.nome = "real_intervEntrada", .tipo = tcTimeStamp, .descricao = "2 Entrada expediente"},
    {.nome = "real_horarioSaida", .tipo = tcTimeStamp, .descricao = "2 Saída expediente"},
    {.nome = "real_entrada3", .tipo = tcTimeStamp, .descricao = "3 Entrada expediente"},
    {.nome = "real_saida3", .tipo = tcTimeStamp, .descricao = "3 Saída expediente"},
    {.nome = "real_entrada4", .tipo = tcTimeStamp, .descricao = "4 Entrada expediente"},
    {.nome = "real_saida4", .tipo = tcTimeStamp, .descricao = "4 Saída expediente"},
    {.nome = "qtdHorasTrab", .tipo = tcTime, .descricao = "Qtd de horas trabalhadas"},
    {.nome = "qtdHorasSobreaviso", .tipo = tcTime, .descricao = "Qtd de horas sobreaviso"},
    {.nome = "qtdHorasExtras", .tipo = tcTime, .descricao = "Qtd de horas extras"},
    {.nome = "qtdHorasExtrasNoturnas", .tipo = tcTime, .descricao = "Qtd de horas extras noturnas"},
    {.nome = "qtdHorasFalta", .tipo = tcTime, .descricao = "Qtd de faltas"},
    {.nome = "qtdHorasAdicNoturno", .tipo = tcTime, .descricao = "Qtd de horas de adicional noturno"},
    {.nome = "ignorado1", .tipo = tcTimeStamp, .descricao = "Marcação ignorada 1"},
    {.nome = "ignorado2", .tipo = tcTimeStamp, .descricao = "Marcação ignorada 2"},
    {.nome = "ignorado3", .tipo = tcTimeStamp, .descricao = "Marcação ignorada 3"},
    {.nome = "ignorado4", .tipo = tcTimeStamp, .descricao = "Marcação ignorada 4"},
    {.nome = "ignorado5", .tipo = tcTimeStamp, .descricao = "Marcação ignorada 5"},
    {.nome = "ignorado6", .tipo = tcTimeStamp, .descricao = "Marcação ignorada 6"},
    {.nome = "prog_codEscala", .tipo = tcChar, .tamanho = 4, .descricao = "Código da escala"},
    {.nome = "irregularidade", .tipo = tcInt, .descricao = "Irregularidades da marcação"},
    {.nome = "idFeriado", .tipo = tcInt, .descricao = "Id do feriado"},
    {.nome = "codMovimentacao", .tipo = tcVarchar, .tamanho = 2, .descricao = "Código da movimentação"},
    {.nome = "bh_qtdCredito", .tipo = tcTimeStamp, .descricao = "Qtde no banco de horas a crédito"},
    {.nome = "bh_qtdCreditoReal",
     .tipo = tcTimeStamp,
     .descricao = "Qtde no banco de horas a crédito sem coeficiente"},
    {.nome = "bh_qtdDebito", .tipo = tcTimeStamp, .descricao = "Qtde no banco de horas a débito"},
    {.nome = "cargaHoraria", .tipo = tcTime, .descricao = "Carga horária diária"},
    {.nome = "real_horarioEntrada_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem do horario de entrada"},
    {.nome = "real_horarioSaida_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem do horario de saída"},
    {.nome = "real_intervEntrada_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem do intervalo de entrada"},
    {.nome = "real_intervSaida_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem do intervalo de saída"},
    {.nome = "real_Entrada3_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Terceira entrada"},
    {.nome = "real_Saida3_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Terceira saída"},
    {.nome = "real_Entrada4_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Quarta entrada"},
    {.nome = "real_Saida4_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Quarta saída"},
    {.nome = "bh_qtdCredito_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem da quantidade de crédito no banco de horas"},
    {.nome = "bh_qtdDebito_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem da quantidade de débito no banco de horas"},
    {.nome = "prog_idhorario_alt",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Origem do id do horário de trabalho"},
    {.nome = "ignorado1_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Controle ignorada 1"},
    {.nome = "ignorado2_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Controle ignorada 2"},
    {.nome = "ignorado3_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Controle ignorada 3"},
    {.nome = "ignorado4_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Controle ignorada 4"},
    {.nome = "ignorado5_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Controle ignorada 5"},
    {.nome = "ignorado6_alt", .tipo = tcChar, .tamanho = 1, .descricao = "Controle ignorada 6"},
};

constexpr FkDecl fksPtEspelhoPonto[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "prog_idHorario", .tabela = "horariotrabalho", .referencias = "id"},
    {.campos = "prog_idHorarioSobreaviso", .tabela = "horariotrabalho", .referencias = "id"},
    {.campos = "prog_codEscala", .tabela = "pt_escalas", .referencias = "codigo"},
    {.campos = "idFeriado", .tabela = "tabela_feriados", .referencias = "id"},
    {.campos = "codMovimentacao", .tabela = "tabela_movimentacoes", .referencias = "codigo"},
};

constexpr IndexDecl indicesPtEspelhoPonto[] = {
    {.campos = "idPessoa", .nome = "pt_espponto_idpessoa"},
    {.campos = "dataponto,idpessoa", .nome = "pt_espponto_data"},
};

constexpr ColunaDecl colunasPtTabelaMotivosTrat[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Nome"},
};

constexpr ColunaDecl colunasPtBatimentos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "numCracha",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Número do crachá"},
    {.nome = "idPessoa", .tipo = tcInt, .descricao = "Id do colaborador"},
    {.nome = "dataBatimento", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do batimento"},
    {.nome = "horaBatimento", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora do batimento"},
    {.nome = "idLocal", .tipo = tcInt, .descricao = "Id do local"},
    {.nome = "codRelogio", .tipo = tcChar, .tamanho = 2, .descricao = "Código do relógio"},
    {.nome = "info_usuario",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .descricao = "Batimento informado pelo usuário"},
    {.nome = "idmotivo", .tipo = tcInt, .descricao = "Id do motivo"},
    {.nome = "origem", .tipo = tcChar, .tamanho = 1, .descricao = "Origem do Batimento"},
};

constexpr FkDecl fksPtBatimentos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idLocal", .tabela = "pt_locais", .referencias = "id"},
    {.campos = "codRelogio", .tabela = "pt_relogios", .referencias = "codigo"},
    {.campos = "idmotivo", .tabela = "pt_tabela_motivos_trat", .referencias = "id"},
};

constexpr IndexDecl indicesPtBatimentos[] = {
    {.campos = "idPessoa", .nome = "pt_bat_idpessoa"},
    {.campos = "numcracha,databatimento,horabatimento", .unico = true},
    {.campos = "dataBatimento,idPessoa", .nome = "pt_bat_data_idpessoa"},
};

constexpr ColunaDecl colunasPtJustificativas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do colaborador"},
    {.nome = "idJustificativa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da justificativa"},
    {.nome = "dataEspelhoPonto", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da marcação"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de cadastro"},
    {.nome = "idUsuario", .tipo = tcInt, .descricao = "Id do usuário"},
    {.nome = "idPessoaOrigem", .tipo = tcInt, .descricao = "Id do responsável (gestor)"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 100, .descricao = "Observação da Justificativa"},
    {.nome = "qtdHorasAbonoFalta",
     .tipo = tcTime,
     .nulo = tcNotNull,
     .descricao = "Quantidade de horas de abono da falta"},
    {.nome = "qtdHorasAbonoFaltaCoeficiente",
     .tipo = tcTime,
     .descricao = "Quantidade de horas de abono da falta com coeficiente"},
};

constexpr FkDecl fksPtJustificativas[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idPessoaOrigem", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idJustificativa", .tabela = "pt_tabela_justificativas", .referencias = "id"},
};

constexpr IndexDecl indicesPtJustificativas[] = {
    {.campos = "idPessoa", .nome = "idPessoapt_justificativas"},
    {.campos = "idPessoaOrigem", .nome = "idPessoaOrigempt_justifica"},
};

constexpr ColunaDecl colunasPtCalculado[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "idPeriodo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do período"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "idPessoaTurma", .tipo = tcInt, .descricao = "Id da pessoa sobre aviso"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Evento"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Valor"},
};

constexpr FkDecl fksPtCalculado[] = {
    {.campos = "idPeriodo", .tabela = "pt_periodos", .referencias = "id"},
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idPessoaTurma", .tabela = "pessoas", .referencias = "id"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesPtCalculado[] = {
    {.campos = "idPeriodo", .nome = "pt_calc_idPeriodo"},
    {.campos = "idpessoa", .nome = "pt_calc_idpessoa"},
    {.campos = "idPessoaTurma", .nome = "pt_calc_idPessoaTurma"},
};

constexpr ColunaDecl colunasPtAusencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do colaborador"},
    {.nome = "dataInicio", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de inicio"},
    {.nome = "dataFim", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data fim"},
    {.nome = "dataCadastro", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do cadastro"},
    {.nome = "idHorario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do horario"},
    {.nome = "idJustificativa", .tipo = tcInt, .descricao = "Id da justificativa"},
};

constexpr FkDecl fksPtAusencias[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idHorario", .tabela = "horariotrabalho", .referencias = "id"},
    {.campos = "idJustificativa", .tabela = "pt_tabela_justificativas", .referencias = "id"},
};

constexpr IndexDecl indicesPtAusencias[] = {
    {.campos = "idPessoa", .nome = "idPessoapt_ausencias"},
};

constexpr ColunaDecl colunasPtAcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "databatimento", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data do batimento"},
    {.nome = "numcracha",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Número do cracha"},
    {.nome = "idPessoa", .tipo = tcInt, .descricao = "Id do colaborador"},
    {.nome = "horabatimento", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora do batimento"},
    {.nome = "idlocal", .tipo = tcInt, .descricao = "Id do local da empresa"},
    {.nome = "codrelogio", .tipo = tcChar, .tamanho = 2, .descricao = "Código do relogio"},
    {.nome = "origem", .tipo = tcChar, .tamanho = 1, .descricao = "Origem"},
};

constexpr FkDecl fksPtAcessos[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idlocal", .tabela = "pt_locais", .referencias = "id"},
    {.campos = "codrelogio", .tabela = "pt_relogios", .referencias = "codigo"},
};

constexpr IndexDecl indicesPtAcessos[] = {
    {.campos = "idPessoa", .nome = "pt_acess_idpessoa"},
    {.campos = "numcracha,databatimento,horabatimento", .unico = true},
};

constexpr ColunaDecl colunasPtHorariosRefeicoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "horaInicial", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora inicial"},
    {.nome = "horaFinal", .tipo = tcTime, .nulo = tcNotNull, .descricao = "Hora final"},
    {.nome = "valorRefeicao",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Valor da refeição"},
    {.nome = "formaDesconto",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "V",
     .check = "pt_hora_ref_formaDesc",
     .put = "putTipoDesconto",
     .descricao = "Forma de desconto"},
    {.nome = "desconto",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Desconto do colaborador"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "idLocal", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do local"},
};

constexpr FkDecl fksPtHorariosRefeicoes[] = {
    {.campos = "idLocal", .tabela = "pt_locais", .referencias = "id"},
};

constexpr ColunaDecl colunasPtGruposRefeicoes[] = {
    {.nome = "idGrupoBatimento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do grupo de batimento"},
    {.nome = "idRefeicao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do horário da refeição"},
};

constexpr ColunaDecl colunasPtMovimRefeicao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "idRefeicao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da refeição"},
    {.nome = "idPeriodo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id do período"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .descricao = "Valor"},
    {.nome = "desconto",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Desconto do colaborador"},
    {.nome = "dataRefeicao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da refeição"},
};

constexpr FkDecl fksPtMovimRefeicao[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idRefeicao", .tabela = "pt_horarios_refeicoes", .referencias = "id"},
    {.campos = "idPeriodo", .tabela = "pt_periodos", .referencias = "id"},
};

constexpr IndexDecl indicesPtMovimRefeicao[] = {
    {.campos = "idPessoa", .nome = "pt_movim_ref_idpessoa"},
    {.campos = "idPeriodo", .nome = "pt_movim_ref_idPeriodo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "pt_espelhoPonto",
     .descricao = "Tabela de espelho de ponto",
     .colunas = colunasPtEspelhoPonto,
     .fks = fksPtEspelhoPonto,
     .indices = indicesPtEspelhoPonto},
    {.nome = "pt_tabela_motivos_trat",
     .descricao = "Tabela de motivos",
     .log = "pt_tabela_motivos_tr",
     .colunas = colunasPtTabelaMotivosTrat},
    {.nome = "pt_batimentos",
     .descricao = "Batimentos do ponto",
     .colunas = colunasPtBatimentos,
     .fks = fksPtBatimentos,
     .indices = indicesPtBatimentos},
    {.nome = "pt_justificativas",
     .descricao = "Justificativas dos batimentos",
     .log = "pt_justificativas",
     .colunas = colunasPtJustificativas,
     .fks = fksPtJustificativas,
     .indices = indicesPtJustificativas},
    {.nome = "pt_calculado",
     .descricao = "Tabela de calculo das marcações de ponto",
     .colunas = colunasPtCalculado,
     .fks = fksPtCalculado,
     .indices = indicesPtCalculado},
    {.nome = "pt_ausencias",
     .descricao = "Tabela de ausência programada",
     .log = "pt_ausencias",
     .colunas = colunasPtAusencias,
     .fks = fksPtAusencias,
     .indices = indicesPtAusencias},
    {.nome = "pt_acessos",
     .descricao = "Tabela de acesso a locais da empresa",
     .colunas = colunasPtAcessos,
     .fks = fksPtAcessos,
     .indices = indicesPtAcessos},
    {.nome = "pt_horarios_refeicoes",
     .descricao = "Tabela de horários das refeições",
     .colunas = colunasPtHorariosRefeicoes,
     .fks = fksPtHorariosRefeicoes},
    {.nome = "pt_grupos_refeicoes",
     .descricao = "Tabela de grupos de batimento x refeições",
     .log = "pt_grupos_refeicoes",
     .colunas = colunasPtGruposRefeicoes},
    {.nome = "pt_movim_refeicao",
     .descricao = "Tabela de movimentação do refeitório",
     .colunas = colunasPtMovimRefeicao,
     .fks = fksPtMovimRefeicao,
     .indices = indicesPtMovimRefeicao},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasPontoBatimentos{kTabelas};

}  // namespace kelpo::core::schema
