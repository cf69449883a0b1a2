#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPessoasProcAdmJudic[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "tipoTributacao",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Abrangência da decisão"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "idProcessoAdmJudic",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do processo administrativo/judicial"},
    {.nome = "idCodSuspensao",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do código de suspensão do processo administrativo/judicial"},
};

constexpr FkDecl fksPessoasProcAdmJudic[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idProcessoAdmJudic", .tabela = "tabela_processos_judiciais", .referencias = "id"},
    {.campos = "idCodSuspensao", .tabela = "info_suspensao_exigibilidade", .referencias = "id"},
};

constexpr ColunaDecl colunasBeneficiarios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID colaborador"},
    {.nome = "cnpj", .tipo = tcVarchar, .tamanho = 14, .nulo = tcNotNull, .descricao = "CNPJ da empresa"},
    {.nome = "cpf", .tipo = tcVarchar, .tamanho = 11, .nulo = tcNotNull, .descricao = "CPF colaborador"},
    {.nome = "tipoOcorrencia",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Tipo de ocorrência I-Inclusão/A-Alteração"},
    {.nome = "dataOcorrencia", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data da ocorrência"},
    {.nome = "dataMolestiaGrave", .tipo = tcDate, .descricao = "Data de reconhecimento da moléstia grave"},
    {.nome = "eSocial_status",
     .tipo = tcInt,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Código de status do eSocial"},
};

constexpr IndexDecl indicesBeneficiarios[] = {
    {.campos = "cnpj,cpf,tipoOcorrencia,dataOcorrencia", .unico = true},
};

constexpr ColunaDecl colunasInfoBeneficios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id benefício"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pessoa"},
    {.nome = "tipoOcorrencia",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Tipo de ocorrência I-Inclusão/A-Alteração"},
    {.nome = "dataOcorrencia",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Data de alteração do benefício"},
    {.nome = "indSitBenef", .tipo = tcChar, .tamanho = 1, .descricao = "Situação do benefício"},
    {.nome = "dataPublicacao", .tipo = tcDate, .descricao = "Data de publicação do benefício"},
    {.nome = "sitHomolog", .tipo = tcChar, .tamanho = 1, .descricao = "Homologação pelo Tribunal de Contas"},
    {.nome = "dtHomolog", .tipo = tcDate, .descricao = "Data da homologação pelo Tribunal de Contas"},
    {.nome = "tpBeneficio", .tipo = tcVarchar, .tamanho = 4, .descricao = "Situacao do benefício"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 255,
     .descricao = "Descrição do instrumento ou situação que originou o pagamento do benefício"},
    {.nome = "pensaoMorteData",
     .tipo = tcDate,
     .descricao = "Data de óbito do instituidor da pensão por morte"},
    {.nome = "descrDepInst",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "Descrição da dependência do instituidor da pensão por morte"},
    {.nome = "sucCnpjOrgaoAnt",
     .tipo = tcVarchar,
     .tamanho = 14,
     .descricao = "CNPJ do órgão público anterior"},
    {.nome = "sucNrBeneficioAnt",
     .tipo = tcVarchar,
     .tamanho = 20,
     .descricao = "Número do benefício no ente público anterior"},
    {.nome = "sucDataTransf",
     .tipo = tcDate,
     .descricao = "Data da transferência do benefício para o órgão público declarante"},
    {.nome = "sucObservacao",
     .tipo = tcVarchar,
     .tamanho = 255,
     .descricao = "Observação sobre a sucessão do benefício"},
    {.nome = "suspMotivo", .tipo = tcChar, .tamanho = 1, .descricao = "Motivo da suspensão do benefício"},
    {.nome = "suspDescricao",
     .tipo = tcVarchar,
     .tamanho = 255,
     .descricao = "Descrição do motivo da suspensão do benefício"},
    {.nome = "eSocial_status",
     .tipo = tcInt,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Código de status do eSocial"},
};

constexpr FkDecl fksInfoBeneficios[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
};

constexpr IndexDecl indicesInfoBeneficios[] = {
    {.campos = "idPessoa,tipoOcorrencia,dataOcorrencia", .unico = true},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "pessoas_proc_adm_judic",
     .descricao = "Tabela de processos judiciais de pessoas",
     .log = "pessoas_proc_adm_jud",
     .modulo = "@geral",
     .colunas = colunasPessoasProcAdmJudic,
     .fks = fksPessoasProcAdmJudic},
    {.nome = "beneficiarios",
     .descricao = "Beneficiários",
     .log = "beneficiarios",
     .modulo = "@geral",
     .colunas = colunasBeneficiarios,
     .indices = indicesBeneficiarios},
    {.nome = "info_beneficios",
     .descricao = "Informações dos benefícios e pensões",
     .log = "beneficios_pensoes",
     .modulo = "@geral",
     .colunas = colunasInfoBeneficios,
     .fks = fksInfoBeneficios,
     .indices = indicesInfoBeneficios},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasProcessosBeneficiarios{kTabelas};

}  // namespace kelpo::core::schema
