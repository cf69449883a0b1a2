#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasQuestRespostas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pergunta"},
    {.nome = "idMatriz", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da matriz"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Valor"},
    {.nome = "idOpcObjetiva", .tipo = tcInt, .descricao = "Id Perg Objetiva"},
    {.nome = "aberta", .tipo = tcText, .descricao = "Aberta"},
    {.nome = "idOpcMultipla", .tipo = tcInt, .descricao = "Id Perg Mult Escolha"},
};

constexpr ColunaDecl colunasHierarquiasFaturamento[] = {
    {.nome = "mes", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Mes faturamento"},
    {.nome = "ano", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano"},
    {.nome = "codHierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Código da hierarquia da empresa"},
    {.nome = "valorFaturamento",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Valor de faturamento"},
    {.nome = "percReceitasBeneficiadas",
     .tipo = tcDecimal,
     .tamanho = 8,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "100.00",
     .descricao = "Percentual de receitas beneficiadas"},
};

constexpr FkDecl fksHierarquiasFaturamento[] = {
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
};

constexpr ColunaDecl colunasModeloEmails[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do modelo"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 255, .nulo = tcNotNull, .descricao = "Nome do modelo"},
    {.nome = "CC", .tipo = tcVarchar, .tamanho = 255, .descricao = "Com cópia"},
    {.nome = "CCO", .tipo = tcVarchar, .tamanho = 255, .descricao = "Com cópia oculta"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 255, .nulo = tcNotNull, .descricao = "Nome da rotina"},
    {.nome = "assunto",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Assunto do modelo"},
    {.nome = "texto", .tipo = tcText, .nulo = tcNotNull, .descricao = "Texto do modelo"},
    {.nome = "codigoSistema", .tipo = tcChar, .tamanho = 4, .descricao = "modelo incluido pelo sistema"},
};

constexpr ColunaDecl colunasEmailLote[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id do e-mail"},
    {.nome = "destinatario",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome do modelo"},
    {.nome = "assunto",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Assunto do modelo"},
    {.nome = "CC", .tipo = tcVarchar, .tamanho = 255, .descricao = "Com cópia"},
    {.nome = "CCO", .tipo = tcVarchar, .tamanho = 255, .descricao = "Com cópia oculta"},
    {.nome = "texto", .tipo = tcText, .nulo = tcNotNull, .descricao = "Texto do modelo"},
    {.nome = "dataEnvio", .tipo = tcTimeStamp, .descricao = "Data do envio"},
    {.nome = "inicioEnvio", .tipo = tcTimeStamp, .descricao = "Inicio do envio"},
    {.nome = "detalhe", .tipo = tcVarchar, .tamanho = 1000, .descricao = "informação do envio"},
    {.nome = "numeroTentativas",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .descricao = "Nº de tentativas"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "P",
     .descricao = "Situação do e-mail"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 255, .nulo = tcNotNull, .descricao = "Nome da rotina"},
};

constexpr ColunaDecl colunasControleProcessamento[] = {
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Rotina"},
    {.nome = "nomeComputador",
     .tipo = tcVarchar,
     .tamanho = 150,
     .descricao = "Nome do computador que está processando"},
    {.nome = "processo", .tipo = tcInt, .descricao = "Processo do computador que está processando"},
    {.nome = "usuario",
     .tipo = tcVarchar,
     .tamanho = 70,
     .descricao = "Nome do usuário que está processando"},
    {.nome = "dataHoraProcesso", .tipo = tcTimeStamp, .descricao = "Data e hora do ínicio processamento"},
};

constexpr ColunaDecl colunasPessoasTransferencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Identificador do registro"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id. atual da pessoa"},
    {.nome = "idPessoaOrigem", .tipo = tcInt, .descricao = "Id. da empresa de origem"},
    {.nome = "matriculaOrigem",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Matrículoa de origem da pessoa"},
    {.nome = "tpInscEmpresaOrigem",
     .tipo = tcVarchar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .descricao = "Tipo de inscrição da empresa de origem"},
    {.nome = "cnpjEmpresaOrigem",
     .tipo = tcVarchar,
     .tamanho = 14,
     .nulo = tcNotNull,
     .descricao = "CNPJ da empresa de origem"},
    {.nome = "dataAdmissao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de admissão na empresa"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .descricao = "Observações adicionais"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "quest_respostas",
     .descricao = "Questionários - Modelo de Respostas",
     .log = "quest_respostas",
     .modulo = "@geral",
     .colunas = colunasQuestRespostas},
    {.nome = "hierarquias_faturamento",
     .descricao = "Faturamento das hierarquias",
     .log = "hierarquias_faturame",
     .modulo = "@geral",
     .colunas = colunasHierarquiasFaturamento,
     .fks = fksHierarquiasFaturamento},
    {.nome = "modelo_emails",
     .descricao = "Modelos de e-mails",
     .log = "modelo_emails",
     .modulo = "@geral",
     .colunas = colunasModeloEmails,
     .primaryKey = "codigo"},
    {.nome = "email_lote",
     .descricao = "Tabela de lotes de e-mails",
     .log = "email_lote",
     .modulo = "@geral",
     .colunas = colunasEmailLote},
    {.nome = "controle_processamento",
     .descricao = "Tabela de controle dos processamentos",
     .modulo = "@geral",
     .colunas = colunasControleProcessamento,
     .primaryKey = "rotina"},
    {.nome = "pessoas_transferencias",
     .descricao = "Relação de pessoas x transferências",
     .log = "pessoas_transf",
     .modulo = "@geral",
     .colunas = colunasPessoasTransferencias},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasRespostasEmails{kTabelas};

}  // namespace kelpo::core::schema
