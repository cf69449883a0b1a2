#include "ui/access/uAcessoCargoSalario.h"

namespace kelpo::ui {

namespace {

const TLinhaCatalogo linhasCatalogo[] = {
    {"cadastro_empresa", "Cadastro de empresas (pesquisa salarial)"},
    {"cadastro_cargos_formacoes", "Formações dos cargos"},
    {"cadastro_funcoes_formacoes", "Formações das funções"},
    {"cadastro_faixaSalarialManutencao", "Manutenção de faixas salariais"},
    {"cadastro_HabilidadeManutencao", "Manutenção de habilidades"},
    {"cadastro_Idioma_Manutencao", "Manutenção de idiomas"},
    {"cadastro_pesquisasSalariais", "Cadastro de pesquisas salariais"},
    {"cadastro_quadroPosicoes", "Cadastro do quadro de posições"},
    {"cadastro_quadros", "Cadastro de quadros"},
    {"cadastro_tabelaSalarial", "Cadastro de tabela salarial"},
    {"cadastro_tabelaSalarial_historico", "Histórico da tabela salarial", {ACE}},
    {"tabelaSalarial_lista_historico", "historico de lista tabela Salarial", {{"EXC", "Exclusão"}, ACE}},
    {"cadastro_tabelaGraficicacao", "Tabela de gratificações"},
    {"visualizar_quadroPosicoes", "Visualizar quadro de posições"},
    {"cadastro_cargosDepartamento", "Cargos por departamento"},
    {"cadastro_competenciaManutencao", "Manutenção de competências"},
    {"incorporacao_gratificacao",
     "Incorporação de gratificação",
     {ACE, {"ALT", "Alteração"}, {"INC", "Incorporação"}, {"DES", "Desincorporação"}}},
    {"permissoes_cadastro_aba_vale_transporte",
     "Aba vale transporte cadastro funcionario",
     {{"INC", "Inclusão"}, {"ALT", "Alteração"}, {"EXC", "Exclusão"}}},
    {"cadastro_grauCargo", "Graus de cargos"},
    {"alteracao_cargoSalario", "Alteração de cargo e salário", {ACE}},
    {"nivelamento_Tabela_Salarial", "Nivelamento da tabela salarial", {ACE}},
    {"lancamento_valoresPesquisaSalarial", "Valores da pesquisa salarial", {ACE}},
    {"lancamento_valoresSalariais", "Lançamento de valores salariais", {ACE}},
    {"impressao_valoresSalarios", "Impressão - Valores de salários", {ACE}},
    {"alteracao_tabelaSalarial", "Alteração da tabela salarial", {ACE}},
    {"alteracao_tabelaSalarialManutencao", "Manutenção da alteração da tabela salarial", {ACE}},
    {"impressao_colaboradoresPorFaixaSalarial", "Impressão - Colaboradores por faixa salarial", {ACE}},
    {"impressao_distribuicaoPessoalPorCargo", "Impressão - Distribuição de pessoal por cargo", {ACE}},
    {"rel_promocao_automatica", "Relatório - Promoção automática", {ACE}},
    {"progressao_coletiva",
     "Progressão coletiva",
     {OPERACOES_PADRAO, {"aplicar", "Aplicar lote"}, {"imprimir", "Imprimir lote"}}},
    {"rel_tempoServico", "Relatório - Tempo de serviço", {ACE}},
    {"impressao_EvolucaoTabelaSalarial", "Impressão - Evolução da tabela salarial", {ACE}},
    {"cs_parametros_gerais", "Parâmetros gerais de cargos e salários"},
    {"criticas_controle_departamento",
     "Gestão das críticas de lotação dos cargos",
     {ACE, {"AUT", "Autorizar valores excedidos"}, {"REV", "Revogar autorização"}}},
    {"autorizacao_eventos", "Autorização de eventos", {ACE}},
    {"rel_relacao_controle_cargo_departamento", "Relatório - Controle de cargos por departamento", {ACE}},
    {"cadastro_regra_simulacao", "Regras de simulação", {ACE}},
};

}  // namespace

void TAcessoCargoSalario::montarAcesso() {
  // The module's user-made reports come first.
  LoadCustomReports(QStringLiteral("CS"));
  addPontos(linhasCatalogo);
}

}  // namespace kelpo::ui
