#include "ui/access/uAcessoBeneficio.h"

namespace kelpo::ui {

namespace {

const TLinhaCatalogo linhasCatalogo[] = {
    {"ben_parametros_gerais", "Parâmetros gerais de benefícios"},
    {"cadastro_historico", "Cadastro de históricos"},
    {"cadastro_fornecedor", "Cadastro de fornecedores"},
    {"cadastro_beneficio",
     "Cadastro de benefícios",
     {OPERACOES_PADRAO,
      {"INCTP", "Incluir tipo de serviço"},
      {"EXCTP", "Excluir tipo de serviço"},
      {"CONSTP", "Consultar tipo de serviço"},
      {"INCSV", "Incluir serviços"},
      {"EXCSV", "Excluir serviços"},
      {"CONSSV", "Consultar serviços"}}},
    {"cadastro_pacote", "Cadastro de pacotes"},
    {"pacote_beneficio", "Cadastro de benefícios de pacotes", {{"INC", "Inclusão"}, {"EXC", "Exclusão"}}},
    {"lancamento_beneficio", "Lançamento de benefícios", {ACE}},
    {"impressao_movimentacaoMensalBeneficios", "Impressão - Movimentação mensal de benefícios", {ACE}},
    {"impressao_beneficiosAtivosColaboradores", "Impressão - Benefícios ativos dos colaboradores", {ACE}},
    {"lancamento_beneficios_colaborador", "Benefícios do colaborador"},
    {"movimentacao_mensal_cadastro", "Movimentação mensal"},
    {"movimentacao_mensal_layout", "Layout da movimentação mensal", {ACE}},
    {"impressao_eventoBeneficio", "Impressão - Eventos de benefícios", {ACE}},
    {"servicos", "Cadastro de serviços"},
    {"tipos_pedidos", "Tipos de pedidos"},
    {"Pedido_compra",
     "Pedidos de compra",
     {OPERACOES_PADRAO, {"AFTD", "Afastados/Férias"}, {"SGDV", "Segunda via"}, {"CPAV", "Compra avulsa"}}},
    {"unidade_entrega",
     "Unidades de entrega",
     {OPERACOES_PADRAO,
      {"INCDP", "Incluir departamento de entrega"},
      {"EXCDP", "Excluir departamento de entraga"}}},
    {"impressao_relacaoAdmitidoDemitido", "Impressão - Relação de admitidos e demitidos", {ACE}},
    {"lancamento_historico_concessao", "Histórico de concessões", {ACE}},
    {"impressao_fichaBeneficio", "Impressão - Ficha de benefícios"},
    {"emprestimo_banco_convenio", "Bancos conveniados de empréstimo"},
    {"emprestimo_margem_consignada", "Margem consignável", {ACE}},
    {"impressao_extratoUtilizacaoBeneficio", "Impressão - Extrato de utilização de benefícios", {ACE}},
    {"controle_emprestimo",
     "Controle de Empréstimos",
     {OPERACOES_PADRAO,
      {"REPARCELAR", "Reparcelamento de saldo devedor"},
      {"ADIANTAMENTO", "Adiantamento de parcelas"}}},
    {"impressao_relacaoEmprestimosColaboradores", "Impressão - Empréstimos dos colaboradores", {ACE}},
    {"importacao_layout_emprestimo", "Importação de empréstimos por layout", {ACE}},
    {"importacao_emprestimo_api", "Importação de empréstimos pela API", {ACE}},
    {"arquivo_retorno_emprestimo", "Arquivo de retorno de empréstimos", {ACE}},
    {"cadastro_tabela_dias_beneficio", "Tabela de dias de benefícios"},
    {"cadastro_vale_transporte_beneficio", "Cadastro de vale transporte"},
    {"cadastro_vale_refeicao_beneficio", "Cadastro de vale refeição"},
    {"integracao_vale_transporte", "Integração de vales refeição"},
    {"integracao_petros", "Integração PETROS", {{"ACE", "Acesso a integração PETROS"}}},
    {"lancamento_valores_beneficio", "Lançamento de valores de benefícios"},
    {"reembolso_plano_saude", "Reembolso do plano de saúde"},
    {"reembolso_plano_saude_cad", "Cadastro de reembolso do plano de saúde"},
    {"ben_prestador_servicos", "Prestadores de serviços"},
    {"ben_prestador_servicos_cad", "Cadastro de prestadores de serviços"},
    {"emprestimo_motivo_parcela", "Motivos de parcelas de empréstimo"},
    {"emprestimo_baixar_reabrir_parcela", "Baixar ou reabrir parcelas de empréstimo"},
    {"emprestimo_margem", "Margem de empréstimo"},
    {"arquivo_emprestimo_carga_empresa", "Arquivo de carga de empréstimos da empresa", {ACE}},
    {"rel_emissao_pedido_compra", "Relatório - Emissão de pedido de compra", {ACE}},
    {"rel_colaboradores_des_emp_consignados", "Relatório - Descontos de empréstimos consignados", {ACE}},
};

}  // namespace

void TAcessoBeneficio::montarAcesso() {
  // The module's user-made reports come first.
  LoadCustomReports(QStringLiteral("BEN"));
  addPontos(linhasCatalogo);
}

}  // namespace kelpo::ui
