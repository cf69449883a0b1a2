#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasCsRegrasPromocao[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 250, .descricao = "nome da regra"},
    {.nome = "permitirDuplicidade",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra incluir a regra mais de uma vez"},
};

constexpr ColunaDecl colunasCsRegrasValidacoesPessoas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do colaborador"},
    {.nome = "dataValidacao", .tipo = tcTimeStamp, .nulo = tcNotNull, .descricao = "Data da validação"},
    {.nome = "dataReferencia", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de referência"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Tipo G-Cargo/F-Função/H-Horizontal/V-Vertical"},
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .descricao = "Código cargo/função/tabela salarial"},
    {.nome = "atendido",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Atendido (1-Sim, 0-Não)"},
    {.nome = "idUsuario", .tipo = tcInt, .descricao = "ID usuário"},
    {.nome = "erros", .tipo = tcText, .descricao = "Erros"},
    {.nome = "avisos", .tipo = tcText, .descricao = "Avisos"},
};

constexpr FkDecl fksCsRegrasValidacoesPessoas[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
};

constexpr IndexDecl indicesCsRegrasValidacoesPessoas[] = {
    {.campos = "idPessoa", .nome = "idPessoacs_regras_validaco"},
};

constexpr ColunaDecl colunasCsRegrasValidacoesDetalhes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idValidacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da validação"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
    {.nome = "validacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Status da regra"},
    {.nome = "detalhe", .tipo = tcVarchar, .tamanho = 250, .descricao = "Detalhe da validação"},
};

constexpr FkDecl fksCsRegrasValidacoesDetalhes[] = {
    {.campos = "idValidacao",
     .tabela = "cs_regras_validacoes_pessoas",
     .referencias = "id",
     .onDelete = tfCascade},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsRegrasPromocaoCargo[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCargo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do cargo"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksCsRegrasPromocaoCargo[] = {
    {.campos = "codCargo", .tabela = "cargos", .referencias = "codigo"},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsFamRegrasPromocaoCargo[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFamCargo",
     .tipo = tcVarchar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da família do cargo"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
};

constexpr FkDecl fksCsFamRegrasPromocaoCargo[] = {
    {.campos = "codFamCargo", .tabela = "cs_familias_cargos", .referencias = "codigo"},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsRegrasPromocaoFuncao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFuncao", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código do função"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
    {.nome = "herdado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "herdado"},
};

constexpr FkDecl fksCsRegrasPromocaoFuncao[] = {
    {.campos = "codFuncao", .tabela = "funcoes", .referencias = "codigo"},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsFamRegrasPromocaoFuncao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codFamFuncao",
     .tipo = tcVarchar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da família do função"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
};

constexpr FkDecl fksCsFamRegrasPromocaoFuncao[] = {
    {.campos = "codFamFuncao", .tabela = "cs_familias_funcoes", .referencias = "codigo"},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsSalRegrasHorizontais[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codSalario",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela de salários"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
};

constexpr FkDecl fksCsSalRegrasHorizontais[] = {
    {.campos = "codSalario", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsSalRegrasHorHistoricos[] = {
    {.nome = "idTabelaSalarioHistorico",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "id na Tabela de Historicos de Salarios"},
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codSalario",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela de salários"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
};

constexpr FkDecl fksCsSalRegrasHorHistoricos[] = {
    {.campos = "idTabelaSalarioHistorico", .tabela = "cs_tabela_salarios_Historicos", .referencias = "id"},
};

constexpr ColunaDecl colunasCsSalRegrasVerticais[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codSalario",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela de salários"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
};

constexpr FkDecl fksCsSalRegrasVerticais[] = {
    {.campos = "codSalario", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "codRegra", .tabela = "cs_regras_promocao", .referencias = "codigo"},
};

constexpr ColunaDecl colunasCsSalRegrasVerHistoricos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idTabelaSalarioHistorico",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "id na Tabela de Historicos de Salarios"},
    {.nome = "codSalario",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela de salários"},
    {.nome = "codRegra", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Código da regra"},
    {.nome = "param01", .tipo = tcText, .descricao = "Primeiro parâmetro"},
    {.nome = "param02", .tipo = tcText, .descricao = "Segundo parâmetro"},
    {.nome = "param03", .tipo = tcText, .descricao = "Terceiro parâmetro"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Regra obrigatória"},
};

constexpr FkDecl fksCsSalRegrasVerHistoricos[] = {
    {.campos = "idTabelaSalarioHistorico", .tabela = "cs_tabela_salarios_Historicos", .referencias = "id"},
};

constexpr ColunaDecl colunasCsLoteProgressao[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nomeLote",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome do lote de progressão salarial"},
    {.nome = "filtroHierarquia", .tipo = tcText, .descricao = "Filtros hierarquias"},
    {.nome = "filtroDepartamentos", .tipo = tcText, .descricao = "Filtros departamentos"},
    {.nome = "filtroSindicato", .tipo = tcText, .descricao = "Filtros sindicatos"},
    {.nome = "filtroCargo", .tipo = tcText, .descricao = "Filtros cargos"},
    {.nome = "filtroFuncao", .tipo = tcText, .descricao = "Filtros funcções"},
    {.nome = "filtroGrupoPagamento", .tipo = tcText, .descricao = "Filtros grupos de pagamentos"},
    {.nome = "filtroTipoColaboradores", .tipo = tcVarchar, .tamanho = 30, .descricao = "Filtro tipo pessoas"},
    {.nome = "idFiltro", .tipo = tcInt, .descricao = "ID do filtro personalizado"},
    {.nome = "tipoProgressao",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "T",
     .check = "chk_cs_lote_prog_tipoProg",
     .put = "putTipoProgresso",
     .descricao = "Tipo da progressão (Tempo de serviço/Mérito)"},
    {.nome = "formaProgressao",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "H",
     .check = "chk_cs_lote_prog_formaProg",
     .put = "putFormaProgresso",
     .descricao = "Forma de progressão (Horizontal/Vertical)"},
    {.nome = "dataSalario", .tipo = tcDate, .descricao = "Data de alteração de salário"},
    {.nome = "dataReferenciaRegras", .tipo = tcDate, .descricao = "Data de referência regras de progressão"},
    {.nome = "aplicado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Lote já foi aplicado"},
    {.nome = "dataAplicado", .tipo = tcDate, .descricao = "Data de quando foi aplicado"},
};

constexpr FkDecl fksCsLoteProgressao[] = {
    {.campos = "idFiltro", .tabela = "filtros", .referencias = "id"},
};

constexpr ColunaDecl colunasCsLotePessoasProgressao[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa da progressao"},
    {.nome = "idLoteProgressao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do lote do reajuste"},
    {.nome = "pessoa_codTabSal",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela salarial usada"},
    {.nome = "numeroClasse", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Classe atual"},
    {.nome = "numeroStep", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Step atual"},
    {.nome = "qtdAvanca",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "Quantidade de steps ou classe que avança"},
    {.nome = "proximoStep", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Próximo step"},
    {.nome = "proximaClasse", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Próxima classe"},
    {.nome = "usuarioIncluiu",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Usuário incluiu o registro de progressão"},
    {.nome = "usuarioAlterou",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Usuário alterou o registro de progressão"},
    {.nome = "salarioAnterior",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Salário de quando foi processado o lote"},
    {.nome = "proximoSalario",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Novo salário do colaborador"},
    {.nome = "validacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Validação por mérito"},
    {.nome = "tipoValidacao", .tipo = tcChar, .tamanho = 1, .descricao = "Tipo da validação por mérito"},
    {.nome = "classificacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Classificação do colaborador"},
    {.nome = "idValidacao", .tipo = tcInt, .descricao = "ID da validação das regras"},
    {.nome = "idMotivo", .tipo = tcInt, .descricao = "ID do motivo"},
    {.nome = "descTempoServico", .tipo = tcVarchar, .tamanho = 10, .descricao = "Texto do tempo de serviço"},
};

constexpr FkDecl fksCsLotePessoasProgressao[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
    {.campos = "idLoteProgressao",
     .tabela = "cs_lote_progressao",
     .referencias = "ID",
     .onDelete = tfCascade},
    {.campos = "pessoa_codTabSal", .tabela = "cs_tabela_salarios", .referencias = "codigo"},
    {.campos = "idValidacao", .tabela = "cs_regras_validacoes_pessoas", .referencias = "id"},
    {.campos = "idMotivo", .tabela = "cs_tabela_motivos", .referencias = "id"},
};

constexpr IndexDecl indicesCsLotePessoasProgressao[] = {
    {.campos = "idPessoa", .nome = "idPessoacs_lote_pessoas_pr"},
};

constexpr ColunaDecl colunasCsLoteProgressaoClass[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idLoteProgressao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do lote do reajuste"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem de classificação"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "C",
     .check = "chk_cs_lote_prog_class_tipo",
     .put = "putTipoClassificacaoSalarial",
     .descricao = "Tipo de classificacao"},
    {.nome = "descricao", .tipo = tcText, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "titulo",
     .tipo = tcVarchar,
     .tamanho = 60,
     .nulo = tcNotNull,
     .descricao = "Título para exibição da coluna"},
    {.nome = "ordenacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_cs_lote_prog_class_ordena",
     .put = "putDirecionamento",
     .descricao = "Ordenação"},
};

constexpr FkDecl fksCsLoteProgressaoClass[] = {
    {.campos = "idLoteProgressao",
     .tabela = "cs_lote_progressao",
     .referencias = "ID",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasCsParametrosGeraisClass[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idParametro", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do parâmetro"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem de classificação"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "C",
     .descricao = "Tipo de classificacao"},
    {.nome = "descricao", .tipo = tcText, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "titulo",
     .tipo = tcVarchar,
     .tamanho = 60,
     .nulo = tcNotNull,
     .descricao = "Título para exibição da coluna"},
    {.nome = "ordenacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .descricao = "Ordenação"},
};

constexpr FkDecl fksCsParametrosGeraisClass[] = {
    {.campos = "idParametro", .tabela = "cs_parametros_gerais", .referencias = "id", .onDelete = tfCascade},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "cs_regras_promocao",
     .descricao = "Regras para promoção",
     .log = "cs_regras_promocao",
     .colunas = colunasCsRegrasPromocao,
     .primaryKey = "codigo"},
    {.nome = "cs_regras_validacoes_pessoas",
     .descricao = "Validações das regras",
     .log = "cs_regras_va_pessoas",
     .colunas = colunasCsRegrasValidacoesPessoas,
     .fks = fksCsRegrasValidacoesPessoas,
     .indices = indicesCsRegrasValidacoesPessoas},
    {.nome = "cs_regras_validacoes_detalhes",
     .descricao = "Validações das regras - Detalhes",
     .log = "cs_regras_va_detalhe",
     .colunas = colunasCsRegrasValidacoesDetalhes,
     .fks = fksCsRegrasValidacoesDetalhes},
    {.nome = "cs_regras_promocaoCargo",
     .descricao = "Regras para promoção do cargo",
     .log = "cs_regras_promocaoca",
     .colunas = colunasCsRegrasPromocaoCargo,
     .fks = fksCsRegrasPromocaoCargo},
    {.nome = "cs_fam_regras_promocaoCargo",
     .descricao = "Regras para promoção da família do cargo",
     .log = "cs_fam_reg_pro_cargo",
     .colunas = colunasCsFamRegrasPromocaoCargo,
     .fks = fksCsFamRegrasPromocaoCargo},
    {.nome = "cs_regras_promocaoFuncao",
     .descricao = "Regras para promoção da função",
     .log = "cs_regras_promocaofu",
     .colunas = colunasCsRegrasPromocaoFuncao,
     .fks = fksCsRegrasPromocaoFuncao},
    {.nome = "cs_fam_regras_promocaoFuncao",
     .descricao = "Regras para promoção da família da função",
     .log = "cs_fam_reg_pro_funca",
     .colunas = colunasCsFamRegrasPromocaoFuncao,
     .fks = fksCsFamRegrasPromocaoFuncao},
    {.nome = "cs_sal_regras_horizontais",
     .descricao = "Regras para promoção horizontal",
     .log = "cs_sal_regras_horizo",
     .colunas = colunasCsSalRegrasHorizontais,
     .fks = fksCsSalRegrasHorizontais},
    {.nome = "cs_sal_regras_hor_Historicos",
     .descricao = "Regras para promoção horizontal",
     .log = "cs_sal_regras_hor_hi",
     .colunas = colunasCsSalRegrasHorHistoricos,
     .fks = fksCsSalRegrasHorHistoricos},
    {.nome = "cs_sal_regras_verticais",
     .descricao = "Regras para promoção vertical",
     .log = "cs_sal_regras_vertic",
     .colunas = colunasCsSalRegrasVerticais,
     .fks = fksCsSalRegrasVerticais},
    {.nome = "cs_sal_regras_ver_Historicos",
     .descricao = "Regras para promoção vertical",
     .log = "cs_sal_regras_ver_hi",
     .colunas = colunasCsSalRegrasVerHistoricos,
     .fks = fksCsSalRegrasVerHistoricos},
    {.nome = "cs_lote_progressao",
     .descricao = "Tabela de lote de progressao salarial",
     .log = "cs_lote_progressao",
     .colunas = colunasCsLoteProgressao,
     .fks = fksCsLoteProgressao},
    {.nome = "cs_lote_pessoas_progressao",
     .descricao = "Tabela de itens do lote de progressao salarial",
     .log = "cs_lote_pessoas_prog",
     .colunas = colunasCsLotePessoasProgressao,
     .fks = fksCsLotePessoasProgressao,
     .indices = indicesCsLotePessoasProgressao},
    {.nome = "cs_lote_progressao_class",
     .descricao = "Tabela de ordem de classificação do lote de progressão salarial",
     .log = "cs_lote_progressao_c",
     .colunas = colunasCsLoteProgressaoClass,
     .fks = fksCsLoteProgressaoClass},
    {.nome = "cs_parametros_gerais_class",
     .descricao = "Tabela de ordem de classificação padrão",
     .log = "cs_para_gerais_class",
     .colunas = colunasCsParametrosGeraisClass,
     .fks = fksCsParametrosGeraisClass},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasCargosSalariosPromocoes{kTabelas};

}  // namespace kelpo::core::schema
