// Fixed code tables of putFP: rows in the order the lists show them.
#include "ui/lists/putFP.h"

#include "core/base/uFuncoesExtras.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo k_putCalculosFixos[] = {
    {"fol", "Folha"},        {"ffe", "Folha e Férias"},   {"cfo", "Folha Complementar"},
    {"adt", "Adiantamento"}, {"a13", "Adt. 13º Salário"}, {"f13", "13º Salário"},
    {"fer", "Férias"},       {"sem", "Semanal"},          {"qui", "Quinzenal"},
};
constexpr LinhaCodigo k_putCalculosValeEmprestimo[] = {
    {"fol", "Folha"}, {"ffe", "Folha e Férias"}, {"fer", "Férias"}, {"sem", "Semanal"}, {"qui", "Quinzenal"},
};
constexpr LinhaCodigo k_putCalculosPensionista[] = {
    {"fol", "Folha/Rescisão"}, {"cfo", "Folha complementar"},
    {"fer", "Férias"},         {"fpl", "Participação nos lucros (PL)/Rescisão"},
    {"adt", "Adiantamento"},   {"a13", "Adiantamento de 13º Salário"},
    {"f13", "13º Salário"},    {"c13", "Complemento de 13º Salário"},
};
constexpr LinhaCodigo k_putProcessosFolha[] = {
    {"fol", "Folha mensal"},
    {"cfo", "Folha complementar"},
};
constexpr LinhaCodigo k_putOrigensMovimentacoes[] = {
    {"pte_exp_fol", "Ponto"},
};
constexpr LinhaCodigo k_putTipoFolhaComplementar[] = {
    {"NO", "Normal"},
    {"DS", "Dissídio coletivo (Para competências anteriores a Maio/2018)"},
    {"AA", "Acordo Coletivo de Trabalho"},
    {"BB", "Legislação federal, estadual, municipal ou distrital"},
    {"CC", "Convenção Coletiva de Trabalho"},
    {"DD", "Sentença Normativa - Dissídio"},
    {"EE", "Conversão de Licença Saúde em Acidente de Trabalho"},
    {"FF", "Outras verbas de natureza salarial ou não salarial devidas após o desligamento"},
    {"GG", "Antecipação de diferenças de acordo, convenção ou dissídios coletivos"},
    {"HH", "Declaração de base de cálculo de FGTS anterior ao início do FGTS Digital"},
    {"II", "Sentença judicial (exceto reclamatória trabalhista)"},
    {"PL", "Participação nos lucros"},
    {"RO", "Royalties"},
};
constexpr LinhaCodigo k_putTipoFolhaPagamento[] = {
    {"A", "Completa"}, {"B", "Ativos e Demitidos"}, {"C", "Ativos"}, {"D", "Demitidos"}, {"E", "Férias"},
};
constexpr LinhaCodigo k_putOpcoesFolhaPagamento[] = {
    {"M", "Mensal"},
    {"A", "Mensal com adiantamento"},
    {"Q", "Quinzenal"},
    {"S", "Semanal"},
};
constexpr LinhaCodigo k_putRegimeFeriasPartidas[] = {
    {"0", "Por competência"},
    {"1", "Mês de pagamento"},
};
constexpr LinhaCodigo k_putSalarioProporcional[] = {
    {"0", "Mês comercial (Art. 64-CLT)"},
    {"2", "Mês comercial (fixado em 30 dias)"},
    {"1", "De acordo com o número de dias do mês"},
};
constexpr LinhaCodigo k_putTiposSalario[] = {
    {"0", "Por mês"},
    {"1", "Por hora"},
    {"2", "Por tarefa/produção"},
    {"3", "Exclusivamente variável"},
};
constexpr LinhaCodigo k_putTiposPrecoValorSalarioVariavel[] = {
    {"1", "Valor atual da hora"},
    {"2", "Média dos valores pagos"},
};
constexpr LinhaCodigo k_putTipoEvento[] = {
    {"V", "Vantagem"},
    {"D", "Desconto"},
    {"B", "Base de cálculo"},
    {"I", "Informativo"},
};
constexpr LinhaCodigo k_putBaseInformativo[] = {
    {"V", "Vantagem"},
    {"D", "Desconto"},
};
constexpr LinhaCodigo k_putFormasLancamento[] = {
    {"B", "Bruto"},
    {"L", "Líquido"},
};
constexpr LinhaCodigo k_putTipoRescisaoComplementar[] = {
    {"0", "Dissídio col."},
    {"1", "Homologação"},
    {"2", "Comissão"},
    {"3", "Outros"},
};
constexpr LinhaCodigo k_putStatusPlanejamento[] = {
    {"A", "Ativo"},
    {"C", "Cancelado"},
};
constexpr LinhaCodigo k_putTiposAtosIndisciplinares[] = {
    {"A", "Advertência"},
    {"S", "Suspensão"},
    {"R", "Repreensão"},
};
constexpr LinhaCodigo k_putCausasRescisao[] = {
    {"10", "Rescisão por justa causa (iniciativa do empregador)"},
    {"11", "Rescisão sem justa causa (iniciativa do empregador)"},
    {"12", "Término do contrato de trabalho"},
    {"20", "Rescisão por justa causa (iniciativa do empregado)"},
    {"21", "Rescisão sem justa causa (iniciativa do empregado)"},
    {"22", "Posse em outro cargo inacumulável (apenas servidor público)"},
    {"30", "Transferência na mesma empresa com ônus para a cedente"},
    {"31", "Transferência na mesma empresa sem ônus para a cedente"},
    {"40", "Mudança de regime trabalhista"},
    {"50", "Reforma de militar para a reserva remunerada"},
    {"60", "Falecimento"},
    {"62", "Falecimento. Acidente de trabalho a serviço da empresa"},
    {"63", "Falecimento no trajeto (residência-trabalho-residência)"},
    {"64", "Falecimento decorrente de doença profissional"},
    {"70", "Aposentadoria por tempo de contribuição, com rescisão contratual"},
    {"71", "Aposentadoria por tempo de contribuição, sem rescisão contratual"},
    {"72", "Aposentadoria por idade, com rescisão contratual"},
    {"73", "Aposentadoria por invalidez, decorrente de acidente do trabalho"},
    {"74", "Aposentadoria por invalidez, decorrente de doença profissional"},
    {"75", "Aposentadoria compulsória"},
    {"76", "Aposentadoria por invalidez, exceto (73) e (74)"},
    {"78", "Aposentadoria por idade, sem rescisão contratual"},
    {"79", "Aposentadoria especial, com rescisão contratual"},
    {"80", "Aposentadoria especial, sem rescisão contratual"},
    {"90", "Desligamento por acordo entre empregado e empregador"},
};
constexpr LinhaCodigo k_putCausasAfastamento[] = {
    {"SJ2", "Despedida sem justa causa, pelo empregador"},
    {"JC2", "Despedida por justa causa, pelo empregador"},
    {"RA2", "Rescisao antecipada, pelo empregador, do contrato de trabalho por prazo determinado"},
    {"FE2",
     "Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade "
     "da empresa"},
    {"FE1",
     "Rescisão do contrato de trabalho por falecimento do empregador individual por opção do empregado"},
    {"RA1", "Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado"},
    {"SJ1", "Rescisão contratual a pedido do empregado"},
    {"FT1", "Rescisão do contrato de trabalho por falecimento do empregado"},
    {"PD0", "Extinção normal do contrato de trabalho por prazo determinado"},
    {"RI2", "Rescisão Indireta"},
    {"CR0", "Rescisão por culpa recíproca"},
    {"FM0", "Rescisão por força maior"},
    {"NC0", "Rescisão por nulidade do contrato de trabalho, declarada em descisão judicial"},
    {"I5", "Rescisão em comum acordo"},
};
constexpr LinhaCodigo k_putRescisoes_Avisos_Status[] = {
    {"A", "Ativo"},
    {"C", "Cancelado"},
};
constexpr LinhaCodigo k_putRescisoes_Avisos_Iniciativas[] = {
    {"E", "Do empregador"},
    {"C", "Do empregado"},
};
constexpr LinhaCodigo k_putRescisoes_Avisos_Motivos_Cancelamento[] = {
    {"1", "Reconsideração prevista no artigo 489 da CLT"},
    {"2", "Determinação Judicial"},
    {"3", "Cumprimento de norma legal"},
    {"4", "Outros"},
};
constexpr LinhaCodigo k_putRescisoes_Avisos_Tipos[] = {
    {"T", "Aviso prévio trabalhado"},
    {"I", "Aviso prévio indenizado"},
    {"D", "Dispensa do cumprimento"},
};
constexpr LinhaCodigo k_putRescisoes_Avisos_Reducoes[] = {
    {"1", "Redução de dias corridos"},
    {"2", "Redução de horas"},
    {"3", "Redução de um dia por semana"},
};
constexpr LinhaCodigo k_putSefipModalidades[] = {
    {" ", "Recolhimento ao FGTS e declaração à Previdência"},
    {"1", "Declaração ao FGTS e à Previdência"},
    {"9", "Confirmação de informações anteriores"},
};
constexpr LinhaCodigo k_putSefipIndicadorRecolhimentoFGTS[] = {
    {"1", "GRF no prazo"},
    {"2", "GRF em atraso"},
    {"3", "GRF em atraso - Ação Fiscal"},
    {"5", "Individualização"},
    {"6", "Individualização - Ação Fiscal"},
    {" ", "Apenas declaração ou competência 13"},
};
constexpr LinhaCodigo k_putSefipIndicadorRecolhimentoGPS[] = {
    {"1", "No prazo"},
    {"2", "Em atraso"},
    {"3", "Não gera GPS"},
};
constexpr LinhaCodigo k_putSefipOpcaoCentralizacao[] = {
    {"0", "Não centralizada"},
    {"1", "Centralizadora"},
    {"2", "Centralizada"},
};
constexpr LinhaCodigo k_putOpcaoContribPrevRural[] = {
    {"1", "Sobre a comercialização da sua produção"},
    {"2", "Sobre a folha de pagamento"},
};
constexpr LinhaCodigo k_putOpcaoSimples[] = {
    {"1", "Não optante"},
    {"2", "Optante"},
    {"3", "Optante com faturamento anual superior a R$ 1.200.000,00"},
    {"4", "Não optante, produtor rural, fat. anual sup. R$ 1.200.000,00"},
    {"5", "Optante pelo super simples"},
};
constexpr LinhaCodigo k_putTiposDARF[] = {
    {"F", "DARF I.R.R.F. (Funcionários/Diretores)"},
    {"A", "DARF I.R.R.F. (Autônomos)"},
};
constexpr LinhaCodigo k_putCodigosRetencaoDirf[] = {
    {"", ""},
    {"0561", "Trabalho assalariado"},
    {"0588", "Trabalho sem vínculo empregatício"},
    {"3208", "Aluguéis e royalties"},
    {"3223", "Resgate previdência privada"},
    {"5936", "Rendimentos decorrentes de decisão da Justiça do Trabalho"},
    {"1708", "Remuneração de serviços prestados por pessoa jurídica"},
    {"1889", "Rendimentos Recebidos Acumuladamente"},
    {"5944", "Pagamentos de PJ a PJ por serviços de factoring"},
    {"3280", "Pagamento PJ a cooperativa de trabalho"},
    {"5204", "Juros e indenizações de lucros cessantes"},
    {"9385", "Multas e vantagens"},
    {"6904", "Indenização por danos morais"},
    {"5928", "Rendimentos decorrentes de decisão da Justiça Federal"},
    {"3562", "Participação nos lucros ou resultados (PLR)"},
    {"3533", "Aposentadoria, reserva, reforma ou pensão"},
    {"8045", "Demais rendimentos"},
};
constexpr LinhaCodigo k_putOcorrencias[] = {
    {"  ", "Trabalhador nunca esteve exposto a agente nocivo"},
    {"01", "Não exposto a agente nocivo (um vínculo empregatício)"},
    {"02", "Exposto a agente nocivo (aposentadoria especial, 15 anos, um vínculo)"},
    {"03", "Exposto a agente nocivo (aposentadoria especial, 20 anos, um vínculo)"},
    {"04", "Exposto a agente nocivo (aposentadoria especial, 25 anos, um vínculo)"},
    {"05", "Não exposto a agente nocivo (mais de um vínculo empregatício)"},
    {"06", "Exposto a agente nocivo (aposentadoria especial, 15 anos, mais de um vínculo)"},
    {"07", "Exposto a agente nocivo (aposentadoria especial, 20 anos, mais de um vínculo)"},
    {"08", "Exposto a agente nocivo (aposentadoria especial, 25 anos, mais de um vínculo)"},
};
constexpr LinhaCodigo k_putVinculosFuncionario[] = {
    {"10", "Trabalhador urbano vinculado a pessoa jurídica"},
    {"15", "Trabalhador urbano vinculado a pessoa física"},
    {"20", "Trabalhador rural vinculado a pessoa jurídica"},
    {"25", "Trabalhador rural vinculado a pessoa física"},
    {"30",
     "Servidor regido pelo Regime Jurídico Único (federal, estadual e municipal) e militar, vinculado a "
     "Regime Próprio de Previdência"},
    {"31", "Servidor regido regime jurídico único e militar previdência social"},
    {"35", "Servidor público não-efetivo (demíssivel não regido pela CLT)"},
    {"40", "Trabalhador avulso devido FGTS, lei 5.480 10/08/68"},
    {"50", "Trabalhador temporário, lei 6.019 de 03/01/74"},
    {"55", "Aprendiz contratado nos termos do artigo 428 da CLT"},
    {"60", "Trabalhador urbano vinculado a pessoa jurídica prazo determinado/obra"},
    {"65", "Trabalhador urbano vinculado a pessoa física prazo determinado/obra"},
    {"70", "Trabalhador rural vinculado a pessoa jurídica prazo determinado/obra"},
    {"75", "Trabalhador rural vinculado a pessoa física prazo determinado/obra"},
    {"90", "Contrato de trabalho por prazo determinado, lei 9.601"},
    {"95", "Contrato de trabalho por prazo determinado, lei 8.745"},
    {"96", "Contrato de trabalho por prazo determinado, regido por lei estadual"},
    {"97", "Contrato de trabalho por prazo determinado, regido por lei municipal"},
};
constexpr LinhaCodigo k_putVinculosDiretor[] = {
    {"", ""},
    {"80", "Diretor sem vínculo empregatício para a qual recolha FGTS"},
};
constexpr LinhaCodigo k_putCategoriasEstatutario[] = {
    {"01", "Empregado"},
    {"02", "Trabalhador avulso"},
    {"03", "Trabalhador não vinculado ao RGPS, mas com direito ao FGTS"},
    {"04", "Empregado sob contrato de trabalho prazo determinado/intermitente (Lei n° 9.601/98)"},
    {"06", "Empregado doméstico"},
    {"07", "Aprendiz (Lei n° 10.097/00) / Contrato Verde e Amarelo MP 905/2019"},
    {"12", "Demais agentes públicos"},
    {"13", "Contribuinte individual, autônomo ou equiparado com contribuição sobre remuneração"},
    {"19", "Agente político"},
    {"20", "Servidor público ocupante, exclusivamente, de cargo em comissão/temporário"},
    {"21", "Servidor público titular de cargo efetivo, magistrado, membro do MP e do TCC"},
    {"26", "Dirigente sindical, magistrado Justiça Trabalho/Tribunal Eleitoral"},
};
constexpr LinhaCodigo k_putCategoriasFuncionario[] = {
    {"01", "Empregado"},
    {"02", "Trabalhador avulso"},
    {"03", "Trabalhador não vinculado ao RGPS, mas com direito ao FGTS"},
    {"04", "Empregado sob contrato de trabalho prazo determinado/intermitente (Lei n° 9.601/98)"},
    {"06", "Empregado doméstico"},
    {"07", "Aprendiz (Lei n° 10.097/00) / Contrato Verde e Amarelo MP 905/2019"},
    {"12", "Demais agentes públicos"},
    {"19", "Agente político"},
    {"20", "Servidor público ocupante, exclusivamente, de cargo em comissão/temporário"},
    {"21", "Servidor público titular de cargo efetivo, magistrado, membro do MP e do TCC"},
    {"26", "Dirigente sindical, magistrado Justiça Trabalho/Tribunal Eleitoral"},
};
constexpr LinhaCodigo k_putCategoriasDiretor[] = {
    {"05", "Contribuinte individual, diretor não empregado com FGTS (Lei n° 8.036/90)"},
    {"11", "Contribuinte individual, diretor/empresário sem FGTS"},
};
constexpr LinhaCodigo k_putCategoriasAutonomo[] = {
    {"13", "Contribuinte individual, autônomo ou equiparado com contribuição sobre remuneração"},
    {"14", "Contribuinte individual, autônomo ou equiparado com contribuição sobre salário-base"},
    {"15", "Contribuinte individual, transportador autonomo com contribuição sobre remuneração"},
    {"16", "Contribuinte individual, transportador autonomo com contribuição sobre salário-base"},
    {"17", "Contribuinte individual, cooperado prest. serviços a empresas contratantes da coop."},
    {"18", "Contribuinte individual, transportador cooperado"},
    {"22", "Contribuinte individual, contratado por contribuinte individual/produtor rural PF"},
    {"23", "Contribuinte individual, transportador autônomo contratado por contrib. individual"},
    {"24", "Contribuinte individual, cooperado que presta serviços a entidade beneficente"},
    {"25", "Contribuinte individual, transportador coop. que presta serviço a entidade benef."},
};
constexpr LinhaCodigo k_putTodasCategorias[] = {
    {"01", "Empregado"},
    {"02", "Trabalhador avulso"},
    {"03", "Trabalhador não vinculado ao RGPS, mas com direito ao FGTS"},
    {"04", "Empregado sob contrato de trabalho prazo determinado/intermitente (Lei n° 9.601/98)"},
    {"05", "Contribuinte individual, diretor não empregado com FGTS (Lei n° 8.036/90)"},
    {"06", "Empregado doméstico"},
    {"07", "Aprendiz (Lei n° 10.097/00) / Contrato Verde e Amarelo MP 905/2019"},
    {"11", "Contribuinte individual, diretor/empresário sem FGTS"},
    {"12", "Demais agentes públicos"},
    {"13", "Contribuinte individual, autônomo ou equiparado com contribuição sobre remuneração"},
    {"14", "Contribuinte individual, autônomo ou equiparado com contribuição sobre salário-base"},
    {"15", "Contribuinte individual, transportador autonomo com contribuição sobre remuneração"},
    {"16", "Contribuinte individual, transportador autonomo com contribuição sobre salário-base"},
    {"17", "Contribuinte individual, cooperado prest. serviços a empresas contratantes da coop."},
    {"18", "Contribuinte individual, transportador cooperado"},
    {"19", "Agente político"},
    {"20", "Servidor público ocupante, exclusivamente, de cargo em comissão/temporário"},
    {"21", "Servidor público titular de cargo efetivo, magistrado, membro do MP e do TCC"},
    {"22", "Contribuinte individual, contratado por contribuinte individual/produtor rural PF"},
    {"23", "Contribuinte individual, transportador autônomo contratado por contrib. individual"},
    {"24", "Contribuinte individual, cooperado que presta serviços a entidade beneficente"},
    {"25", "Contribuinte individual, transportador coop. que presta serviço a entidade benef."},
    {"26", "Dirigente sindical, magistrado Justiça Trabalho/Tribunal Eleitoral"},
};
constexpr LinhaCodigo k_putIndicadoresPrevidenciarios[] = {
    {"1", "Não houve contribuição no vínculo"},
    {"2", "Contribuição inferior ao limite máximo"},
    {"3", "Contribuição sobre o limite máximo"},
};
constexpr LinhaCodigo k_putOrigemIntegracaoContabil[] = {
    {"   ", "Todas"},
    {"fol", "Folha"},
    {"fer", "Férias"},
    {"res", "Rescisão"},
    {"f13", "13º Salário"},
    {"a13", "Adt. 13º Salário"},
    {"c13", "Compl. de 13° salário"},
};
constexpr LinhaCodigo k_putTipoCargo[] = {
    {"1", "Efetivo"},    {"2", "Estável"},   {"3", "Comissionado"},
    {"4", "Temporário"}, {"5", "Celetista"}, {"6", "Eletivo"},
};
constexpr LinhaCodigo k_putHabilitacaoLegal[] = {
    {"1", "Técnico"},
    {"2", "Científico"},
    {"3", "Não técnico ou científico"},
};
constexpr LinhaCodigo k_putTipoCertidaoCivil[] = {
    {"0", "Nascimento"},
    {"1", "Casamento"},
    {"2", "Administrativa de nascimento indígena"},
    {"3", "Óbito"},
};
constexpr LinhaCodigo k_PutTipoDependenciaPensionista[] = {
    {"1", "Cônjuge"},
    {"2", "Companheiro(a)"},
    {"3", "Filho(a) menor não emancipado(a)"},
    {"03", "Filho(a) até 21 anos"},
    {"4", "Filho(a) inválido(a)"},
    {"05", "Ex-companheiro(a)"},
    {"08", "Filha maior solteira"},
    {"5", "Pai/Mãe com dependência econômica"},
    {"6", "Enteado(a) menor não emancipado(a) com dependência econônica"},
    {"7", "Enteado(a) inválido(a) com dependência econômica"},
    {"8", "Irmão(ã) menor não emancipado(a) com dependência econômica"},
    {"9", "Irmão(ã) inválido(a) com dependência econômica"},
    {"10", "Menor sob guarda ou tutelado"},
    {"11", "Neto"},
    {"12", "Ex-cônjuge que receba pensão de alimentos"},
    {"13", "Avós"},
    {"14", "Bisavós"},
    {"15", "Bisneto(a)"},
    {"16", "Curatelado(a)"},
    {"17", "Designado(a)"},
    {"99", "Agregados/Outros"},
};
constexpr LinhaCodigo k_putInscricaoCPFCNPJ[] = {
    {"0", "CPF"},
    {"1", "CNPJ"},
};
constexpr LinhaCodigo k_putInscricaoCPFCNPJCGC[] = {
    {"0", "CPF"},
    {"1", "CNPJ"},
    {"5", "CGC"},
    {"6", "CEI"},
};
constexpr LinhaCodigo k_putTipoChaveSagres[] = {
    {"0", "ID do colaborador"},
    {"1", "Código do colaborador"},
    {"2", "Hieraquia + Tipo vinculo + Código"},
};
constexpr LinhaCodigo k_putMotivoInativacaoSagres[] = {
    {"1", "Voluntária"},
    {"2", "Compulsória"},
    {"3", "Invalidez"},
};
constexpr LinhaCodigo k_putTipoVinculoSE[] = {
    {"01", "Servidor Efetivo"},     {"02", "Servidor Comissionado"}, {"03", "Requisitado com ônus"},
    {"04", "Requisitado sem ônus"}, {"05", "Cedido com ônus"},       {"06", "Cedido sem ônus"},
    {"07", "Aposentado"},           {"08", "Pensionista"},           {"09", "Contrato Temporário"},
    {"10", "Cargo Eletivo"},
};
constexpr LinhaCodigo k_putTipoVinculoAL[] = {
    {"1", "Efetivo"}, {"2", "Comissionado"}, {"3", "Contratado"},   {"4", "Contratado por processo seletivo"},
    {"5", "Eletivo"}, {"6", "Estagiário"},   {"7", "Estabilizado"}, {"8", "Requisitado"},
};
constexpr LinhaCodigo k_putTipoVinculo2017[] = {
    {"00", "Inativo - Civil"},
    {"01", "Inativo - Militar da Reserva Remunerada"},
    {"02", "Inativo - Militar da Reforma"},
    {"03", "Pensionista Previdenciário"},
    {"04", "Efetivo / Vitalício"},
    {"05", "Eletivo)"},
    {"06", "Cargo Comissionado"},
    {"08", "Contratação por Excepcional Interesse Público"},
    {"09", "Emprego Público"},
    {"10", "Benefício previdenciário temporário"},
    {"12", "Pensionista Especial"},
    {"13", "Função Pública Relevante (Membros de Conselho Administrativo)"},
    {"14", "Militar"},
    {"15", "Jovem Aprendiz"},
    {"16", "À Disposição - Cessão de Servidor de outro Órgão/Entidade"},
};
constexpr LinhaCodigo k_putSituacaoSiope[] = {
    {"", ""},
    {"1", "Efetivo"},
    {"2", "Temporário"},
    {"3", "Profissional da educação em atividade alheia à MDE"},
    {"4", "Outros"},
    {"5", "Cedido"},
    {"6", "Comissionado"},
    {"7", "Estagiário"},
};
constexpr LinhaCodigo k_putFundeb[] = {
    {"", ""},
    {"1", "Fundeb 70%"},
    {"2", "Fundeb 30%"},
    {"3", "Outras receitas"},
};
constexpr LinhaCodigo k_putSegmentoAtuacaoSiope[] = {
    {"", ""},
    {"01", "Creche"},
    {"02", "Pre-escola"},
    {"03", "Fundamental 1"},
    {"04", "Fundamental 2"},
    {"05", "Medio"},
    {"06", "Profissional"},
    {"07", "Administrativo"},
    {"08", "EJA"},
    {"09", "Especial"},
};
constexpr LinhaCodigo k_putCategoriaSiope[] = {
    {"", ""},
    {"1", "Docente habilitado em curso de nível médio"},
    {"2", "Docente habilitado em curso de pedagogia"},
    {"3", "Docente habilitado em curso de licenciatura plena"},
    {"4", "Docente habilitado em programa especial de formação pedagógica de docentes"},
    {"5",
     "Docente pós-graduado em cursos de especialização para formação de docentes para educação profissional "
     "técnica de nível médio"},
    {"6",
     "Docente graduado bacharel e tecnólogo com diploma de mestrado ou doutorado na área do componente "
     "curricular da educação profissional técnica de nível médio"},
    {"7", "Docente professor indígena sem prévia formação pedagógica"},
    {"8", "Docente instrutor, tradutor e intérprete de libras"},
    {"9", "Docente professor de comunidade quilombola"},
    {"10",
     "Profissionais não habilitados, porém autorizados a exercer a docência em caráter precário e provisório "
     "na educação infantil e nos anos iniciais do ensino fundamental."},
    {"11",
     "Profissionais graduados, bacharéis e tecnólogos autorizados a atuar como docentes, em caráter precário "
     "e provisório, nos anos finais do ensino fundamental e no ensino médio e médio integrado à educação."},
    {"12",
     "Profissionais experientes, não graduados, autorizados a atuar como docentes, em caráter precário e "
     "provisório, no ensino médio e médio integrado à educação profissional técnica de nível médio."},
    {"13", "Profissionais em efetivo exercício no âmbito da educação infantil e ensino fundamental."},
    {"14", "Auxiliar/Assistente Educacional"},
    {"15",
     "Profissionais que exercem funções de secretaria escolar, alimentação escolar (merendeiras), multimeios "
     "didáticos e infraestrutura."},
    {"16",
     "Profissionais que atuam na realização das atividades requeridos nos ambientes de secretaria, de "
     "manutenção em geral."},
    {"17", "Serviços de psicologia"},
    {"18", "Serviço social"},
};
constexpr LinhaCodigo k_putQualificacaoSiope[] = {
    {"", ""},
    {"1",
     "Professores Habilitados em nível médio ou superior para docência na educação infantil e nos ensinos "
     "fundamental e médio"},
    {"2",
     "Trabalhadores em educação portadores de diploma de pedagogia, com habilitação em administração, "
     "planejamento, supervisão, inspeção e orientação educacional, bem como com títulos de mestrado ou "
     "doutorado nas mesmas áreas"},
    {"3",
     "Trabalhadores em educação portadores de diploma de curso técnico ou superior em área pedagógica ou "
     "afim"},
    {"4",
     "Profissionais com notório saber reconhecido pelos respectivos sistemas de ensino, para ministrar "
     "conteúdos de áreas afins à sua formação ou experiência profissional, atestados por titulação "
     "específica ou prática de ensino em unidades educacionais ..."},
    {"5",
     "Profissionais graduado que tenham feito complementação pedagógica, conforme disposto pelo Conselho "
     "Nacional de Educação"},
    {"6", "Outros"},
};
constexpr LinhaCodigo k_putQualificacaoSiope30[] = {
    {"", ""},
    {"7", "Prestação de serviços em psicologia "},
    {"8", "Prestação de serviços em serviço social"},
    {"9", "Outros"},
};
constexpr LinhaCodigo k_putHipoteseTrabTremp[] = {
    {"1", "Necessidade de substituição transitória de pessoal permanente"},
    {"2", "Demanda complementar de serviços"},
};
constexpr LinhaCodigo k_putTipoIncContratoTemp[] = {
    {"", ""},
    {"1", "Locais sem filiais"},
    {"2", "Estudo de mercado"},
    {"3", "Contratação superior a 3 meses"},
};
constexpr LinhaCodigo k_putIndLocalContratoIntermitente[] = {
    {"0", "No estabelecimento"},
    {"1", "Em apenas um local e fora do estabelecimento"},
    {"2", "Externo ou em mais de um local"},
};
constexpr LinhaCodigo k_putCodigoIncidenciaeSocialPrevidencia[] = {
    {"00", "Não é base de cálculo"},
    {"01", "Não é base de cálculo em função de acordos internacionais de previdência social"},
    {"11", "Base de cálculo mensal"},
    {"12", "Base de cálculo de 13º Salário"},
    {"13", "Base de cálculo exclusiva do empregador - mensal"},
    {"14", "Base de cálculo exclusiva do empregador - 13° salário"},
    {"15", "Base de cálculo exclusiva do segurado - mensal"},
    {"16", "Base de cálculo exclusiva do segurado - 13° salário"},
    {"21", "Base de cálculo do salário maternidade mensal pago pelo empregador"},
    {"22", "Base de cálculo do salário maternidade - 13º Salário, pago pelo empregador"},
    {"23", "Base de cálculo do auxílio doença mensal - Regime Próprio de Previdência Social"},
    {"24", "Base de cálculo do auxílio doença 13º salário doença - Regime próprio de previdência social"},
    {"25", "Base de cálculo do salário maternidade mensal pago pelo INSS"},
    {"26", "Base de cálculo do salário maternidade - 13° salário, pago pelo INSS"},
    {"31", "Contribuição descontada do segurado - Mensal"},
    {"32", "Contribuição descontada do segurado - 13º Salário"},
    {"34", "Contribuição descontada do segurado - SEST"},
    {"35", "Contribuição descontada do segurado - SENAT"},
    {"51", "Salário-família"},
    {"61", "Complemento de salário-mínimo - Regime próprio de previdência social"},
    {"91", "Suspensão de incidência - Mensal"},
    {"92", "Suspensão de incidência - 13º Salário"},
    {"93", "Suspensão de incidência - Salário maternidade"},
    {"94", "Suspensão de incidência - Salário maternidade 13º salário"},
    {"95", "Suspensão de incidência - Exclusiva do Empregador - mensal"},
    {"96", "Suspensão de incidência - Exclusiva do Empregador - 13º salário"},
    {"97", "Suspensão de incidência - Exclusiva do Empregador - Salário maternidade"},
    {"98", "Suspensão de incidência - Exclusiva do Empregador - Salário maternidade 13º salário"},
};
constexpr LinhaCodigo k_putSefipCodigoPagamento[] = {
    {"1007", "Contribuinte Individual - Recolhimento Mensal"},
    {"1104", "1104"},
    {"1120", "1120"},
    {"1147", "1147"},
    {"1201", "1201"},
    {"1406", "1406"},
    {"1457", "1457"},
    {"1503", "1503"},
    {"1554", "1554"},
    {"1600", "1600"},
    {"1651", "1651"},
    {"1708", "Reclamatoria Trabalhista"},
    {"2003", "Empresas Optantes pelo Simples CNPJ"},
    {"2011", "2011"},
    {"2020", "2020"},
    {"2100", "Empresas em Geral CNPJ"},
    {"2119", "2119"},
    {"2127", "2127"},
    {"2208", "Empresas em Geral CEI"},
    {"2216", "2216"},
    {"2305", "2305"},
    {"2321", "2321"},
    {"2402", "Orgao do poder publico CNPJ"},
    {"2429", "2429"},
    {"2437", "2437"},
    {"2445", "2445"},
    {"2500", "2500"},
    {"2607", "2607"},
    {"2615", "2615"},
    {"2631", "Contribuicao retida sobre a NF/Fatura da empresa CNPJ"},
    {"2640", "2640"},
    {"2658", "2658"},
    {"2682", "2682"},
    {"2704", "2704"},
    {"2712", "2712"},
    {"2801", "2801"},
    {"2810", "2810"},
    {"2852", "2852"},
    {"2879", "2879"},
    {"2909", "2909"},
    {"2917", "2917"},
    {"2950", "2950"},
    {"2976", "2976"},
    {"3000", "3000"},
    {"3107", "3107"},
    {"3204", "3204"},
    {"4006", "Pagamento de debito DEBCAD"},
    {"4103", "4103"},
    {"4200", "4200"},
    {"4308", "4308"},
    {"4316", "4316"},
    {"6009", "6009"},
    {"6106", "6106"},
    {"6203", "6203"},
    {"6300", "6300"},
    {"6408", "Conversao em receita deposito judicial, Lei n.9703/98 CNPJ"},
    {"6432", "6432"},
    {"6440", "6440"},
    {"6459", "6459"},
    {"6467", "6467"},
    {"8001", "8001"},
    {"8109", "8109"},
    {"8133", "8133"},
    {"8141", "8141"},
    {"8150", "8150"},
    {"8168", "8168"},
    {"8176", "8176"},
    {"8206", "8206"},
    {"8257", "8257"},
    {"9008", "Devolucao de Beneficio NB"},
};
constexpr LinhaCodigo k_putReceitasPrevidenciarias[] = {
    {"113851",
     "CP patronal a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso (20%)"},
    {"164651",
     "CP GILRAT a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso (RAT X "
     "FAP)"},
    {"114151",
     "CP para financiamento de aposentadoria especial a cargo da empresa sobre a remuneração do segurado "
     "empregado ou trabalhador avulso (6, 9 ou 12%)"},
    {"113852", "113852"},
    {"113854", "113854"},
    {"114155", "114155"},
    {"113855", "113855"},
    {"113858", "113858"},
    {"164659", "164659"},
    {"113857", "113857"},
    {"113853", "113853"},
    {"164652", "164652"},
    {"114152", "114152"},
    {"113856", "113856"},
    {"117051", "117051"},
    {"117651", "117651"},
    {"117652", "117652"},
    {"118151", "118151"},
    {"118451", "118451"},
    {"119151", "119151"},
    {"119651", "119651"},
    {"120051", "120051"},
    {"120052", "120052"},
    {"120551", "120551"},
    {"120951", "120951"},
    {"121353", "121353"},
    {"121851", "121851"},
    {"121852", "121852"},
    {"122151", "122151"},
    {"122152", "122152"},
    {"122551", "122551"},
    {"108251", "CP do segurado empregado e trabalhador avulso"},
    {"108252", "108252"},
    {"108253", "108253"},
    {"108254", "108254"},
    {"108255", "108255"},
    {"108257", "108257"},
    {"109951", "CP do segurado contribuinte individual - 11%"},
    {"109952", "109952"},
    {"830104", "PIS - Folha de salários reclamatória trabalhista"},
    {"166451", "Contribuição Adicional ao SENAI - Reclamatória Trabalhista"},
};
constexpr LinhaCodigo k_putAtoPessoal[] = {
    {"01", "Admissão p/cargo efetivo / vitalício / militar"},
    {"02", "02"},
    {"03", "03"},
    {"04", "04"},
    {"05", "Aposentadoria (mantido p/ compatibilidade - utilizar 53 ou 54)"},
    {"06", "06"},
    {"07", "07"},
    {"08", "Exoneração / Demissão de cargo efetivo"},
    {"09", "09"},
    {"10", "10"},
    {"11", "Falecimento"},
    {"12", "12"},
    {"13", "13"},
    {"16", "16"},
    {"17", "17"},
    {"18", "18"},
    {"19", "19"},
    {"20", "20"},
    {"21", "21"},
    {"22", "22"},
    {"23", "23"},
    {"24", "24"},
    {"25", "25"},
    {"26", "26"},
    {"27", "27"},
    {"28", "28"},
    {"29", "29"},
    {"30", "30"},
    {"31", "31"},
    {"32", "32"},
    {"33", "33"},
    {"34", "34"},
    {"35", "35"},
    {"38", "38"},
    {"39", "39"},
    {"40", "40"},
    {"41", "41"},
    {"42", "42"},
    {"43", "43"},
    {"44", "44"},
    {"45", "45"},
    {"46", "46"},
    {"47", "47"},
    {"48", "48"},
    {"49", "49"},
    {"50", "50"},
    {"51", "51"},
    {"52", "52"},
    {"53", "Saída por aposentadoria"},
    {"54", "Entrada por aposentadoria"},
    {"55", "55"},
    {"56", "56"},
    {"57", "57"},
    {"99", "Outros"},
};
constexpr LinhaCodigo k_putAtoPessoal2017[] = {
    {"001", "Admissão p/ cargo efetivo/vitalício"},
    {"002", "002"},
    {"003", "003"},
    {"004", "004"},
    {"005", "005"},
    {"006", "006"},
    {"007", "007"},
    {"008", "008"},
    {"009", "009"},
    {"020", "Reintegração"},
    {"021", "021"},
    {"022", "022"},
    {"023", "023"},
    {"024", "024"},
    {"025", "025"},
    {"026", "026"},
    {"040", "Entrada por aposentadoria"},
    {"041", "041"},
    {"042", "042"},
    {"043", "043"},
    {"044", "044"},
    {"045", "045"},
    {"046", "046"},
    {"047", "047"},
    {"060", "Exoneração/Demissão de cargo efetivo/vitalício"},
    {"061", "061"},
    {"062", "062"},
    {"063", "063"},
    {"064", "064"},
    {"065", "065"},
    {"066", "066"},
    {"067", "067"},
    {"068", "068"},
    {"069", "069"},
    {"070", "070"},
    {"071", "071"},
    {"072", "072"},
    {"073", "073"},
    {"074", "074"},
    {"080", "Falecimento"},
    {"081", "081"},
    {"082", "082"},
    {"083", "083"},
    {"084", "084"},
    {"085", "085"},
    {"086", "086"},
    {"087", "087"},
    {"088", "088"},
    {"089", "089"},
    {"100", "Designação para exercício de Função de confiança (Função gratificada)"},
    {"101", "101"},
    {"102", "102"},
    {"103", "103"},
    {"104", "104"},
    {"105", "105"},
    {"106", "106"},
    {"107", "107"},
    {"108", "108"},
    {"109", "109"},
    {"110", "110"},
    {"120", "Dispensa de Função de confiança (Função gratificada)"},
    {"121", "121"},
    {"122", "122"},
    {"123", "123"},
    {"124", "124"},
    {"125", "125"},
    {"126", "126"},
    {"127", "127"},
    {"128", "128"},
    {"129", "129"},
    {"130", "130"},
    {"140", "Promoção"},
    {"141", "141"},
    {"142", "142"},
    {"143", "Mudança de lotação"},
};
constexpr LinhaCodigo k_putCodigoIncidenciaeSocialIRRF[] = {
    {"09", "Outras verbas não consideradas como base de cálculo ou rendimento"},
    {"11", "Base de cálculo - Remuneração mensal"},
    {"12", "12"},
    {"13", "13"},
    {"14", "14"},
    {"31", "Retenções - Remuneração mensal"},
    {"32", "32"},
    {"33", "33"},
    {"34", "34"},
    {"41", "Deduções da base de cálculo - Previdência Social Oficial - PSO - Remuner. mensal"},
    {"42", "42"},
    {"43", "43"},
    {"46", "46"},
    {"47", "47"},
    {"48", "48"},
    {"51", "51"},
    {"52", "52"},
    {"53", "53"},
    {"54", "54"},
    {"61", "61"},
    {"62", "62"},
    {"63", "63"},
    {"64", "64"},
    {"65", "65"},
    {"66", "66"},
    {"67", "67"},
    {"68", "68"},
    {"70", "Isenções - Parcela Isenta 65 anos - Remuneração mensal"},
    {"71", "71"},
    {"72", "72"},
    {"73", "73"},
    {"74", "74"},
    {"75", "75"},
    {"76", "76"},
    {"77", "77"},
    {"79",
     "Isenções - Outras isenções (o nome da rubrica deve ser claro para identificação da natureza dos "
     "valores)"},
    {"700", "Isenções - Auxílio moradia"},
    {"701", "701"},
    {"702", "702"},
    {"703", "703"},
    {"704", "Juros de mora recebidos, devidos pelo atraso no pagamento de remuneração"},
    {"9011", "Incidência suspensa - Remuneração mensal"},
    {"9012", "9012"},
    {"9013", "9013"},
    {"9014", "9014"},
    {"9031", "9031"},
    {"9032", "9032"},
    {"9033", "9033"},
    {"9034", "9034"},
    {"9831", "Exigibilidade suspensa - Retenção - Depósito judicial - Mensal"},
    {"9832", "9832"},
    {"9833", "9833"},
    {"9834", "9834"},
    {"9041", "9041"},
    {"9042", "9042"},
    {"9043", "9043"},
    {"9046", "9046"},
    {"9047", "9047"},
    {"9048", "9048"},
    {"9051", "9051"},
    {"9052", "9052"},
    {"9053", "9053"},
    {"9054", "9054"},
    {"9061", "9061"},
    {"9062", "9062"},
    {"9063", "9063"},
    {"9064", "9064"},
    {"9065", "9065"},
    {"9066", "9066"},
    {"9067", "9067"},
    {"9082", "9082"},
    {"9083", "Compensação judicial de anos anteriores"},
};

}  // namespace

void putCalculosFixos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCalculosFixos, FormaTexto::Nome);
}
void putCalculosValeEmprestimo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCalculosValeEmprestimo, FormaTexto::Nome);
}
void putCalculosPensionista(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCalculosPensionista, FormaTexto::Nome);
}
void putProcessosFolha(rtl::TStringList& items) {
  adicionarLinhas(items, k_putProcessosFolha, FormaTexto::Nome);
}
void putOrigensMovimentacoes(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOrigensMovimentacoes, FormaTexto::Nome);
}
void putTipoFolhaComplementar(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoFolhaComplementar, FormaTexto::Nome);
}
void putTipoFolhaPagamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoFolhaPagamento, FormaTexto::Nome);
}
void putOpcoesFolhaPagamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOpcoesFolhaPagamento, FormaTexto::Nome);
}
void putRegimeFeriasPartidas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRegimeFeriasPartidas, FormaTexto::Nome);
}
void putSalarioProporcional(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSalarioProporcional, FormaTexto::Nome);
}
void putTiposSalario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposSalario, FormaTexto::Nome);
}
void putTiposPrecoValorSalarioVariavel(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposPrecoValorSalarioVariavel, FormaTexto::Nome);
}
void putTipoEvento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoEvento, FormaTexto::Nome);
}
void putBaseInformativo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putBaseInformativo, FormaTexto::Nome);
}
void putFormasLancamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormasLancamento, FormaTexto::Nome);
}
void putTipoRescisaoComplementar(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoRescisaoComplementar, FormaTexto::Nome);
}
void putStatusPlanejamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusPlanejamento, FormaTexto::Nome);
}
void putTiposAtosIndisciplinares(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposAtosIndisciplinares, FormaTexto::Nome);
}
void putCausasRescisao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCausasRescisao, FormaTexto::Nome);
}
void putCausasAfastamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCausasAfastamento, FormaTexto::Nome);
}
void putRescisoes_Avisos_Status(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRescisoes_Avisos_Status, FormaTexto::Nome);
}
void putRescisoes_Avisos_Iniciativas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRescisoes_Avisos_Iniciativas, FormaTexto::Nome);
}
void putRescisoes_Avisos_Motivos_Cancelamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRescisoes_Avisos_Motivos_Cancelamento, FormaTexto::Nome);
}
void putRescisoes_Avisos_Tipos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRescisoes_Avisos_Tipos, FormaTexto::Nome);
}
void putRescisoes_Avisos_Reducoes(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRescisoes_Avisos_Reducoes, FormaTexto::Nome);
}
void putSefipModalidades(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSefipModalidades, FormaTexto::CodigoNome);
}
void putSefipIndicadorRecolhimentoFGTS(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSefipIndicadorRecolhimentoFGTS, FormaTexto::CodigoNome);
}
void putSefipIndicadorRecolhimentoGPS(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSefipIndicadorRecolhimentoGPS, FormaTexto::Nome);
}
void putSefipOpcaoCentralizacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSefipOpcaoCentralizacao, FormaTexto::CodigoNome);
}
void putOpcaoContribPrevRural(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOpcaoContribPrevRural, FormaTexto::CodigoNome);
}
void putOpcaoSimples(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOpcaoSimples, FormaTexto::Nome);
}
void putTiposDARF(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposDARF, FormaTexto::Nome);
}
void putCodigosRetencaoDirf(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCodigosRetencaoDirf, FormaTexto::PrimeiraNome);
}
void putOcorrencias(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOcorrencias, FormaTexto::PrimeiraNome);
}
void putVinculosFuncionario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putVinculosFuncionario, FormaTexto::CodigoHifenNome);
}
void putVinculosDiretor(rtl::TStringList& items) {
  adicionarLinhas(items, k_putVinculosDiretor, FormaTexto::CodigoHifenNome);
}
void putCategoriasEstatutario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriasEstatutario, FormaTexto::CodigoNomeAmbos);
}
void putCategoriasFuncionario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriasFuncionario, FormaTexto::CodigoNomeAmbos);
}
void putCategoriasDiretor(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriasDiretor, FormaTexto::CodigoNomeAmbos);
}
void putCategoriasAutonomo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriasAutonomo, FormaTexto::CodigoNomeAmbos);
}
void putTodasCategorias(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTodasCategorias, FormaTexto::CodigoNomeAmbos);
}
void putIndicadoresPrevidenciarios(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIndicadoresPrevidenciarios, FormaTexto::Nome);
}
void putOrigemIntegracaoContabil(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOrigemIntegracaoContabil, FormaTexto::Nome);
}
void putTipoCargo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCargo, FormaTexto::CodigoNome);
}
void putHabilitacaoLegal(rtl::TStringList& items) {
  adicionarLinhas(items, k_putHabilitacaoLegal, FormaTexto::CodigoNome);
}
void putTipoCertidaoCivil(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCertidaoCivil, FormaTexto::CodigoNome);
}
void PutTipoDependenciaPensionista(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTipoDependenciaPensionista, FormaTexto::Nome);
}
void putInscricaoCPFCNPJ(rtl::TStringList& items) {
  adicionarLinhas(items, k_putInscricaoCPFCNPJ, FormaTexto::Nome);
}
void putInscricaoCPFCNPJCGC(rtl::TStringList& items) {
  adicionarLinhas(items, k_putInscricaoCPFCNPJCGC, FormaTexto::Nome);
}
void putTipoChaveSagres(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoChaveSagres, FormaTexto::Nome);
}
void putMotivoInativacaoSagres(rtl::TStringList& items) {
  adicionarLinhas(items, k_putMotivoInativacaoSagres, FormaTexto::Nome);
}
void putTipoVinculoSE(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoVinculoSE, FormaTexto::CodigoNome);
}
void putTipoVinculoAL(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoVinculoAL, FormaTexto::CodigoNome);
}
void putTipoVinculo2017(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoVinculo2017, FormaTexto::CodigoNome);
}
void putSituacaoSiope(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSituacaoSiope, FormaTexto::CodigoOuVazio);
}
void putFundeb(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFundeb, FormaTexto::CodigoOuVazio);
}
void putSegmentoAtuacaoSiope(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSegmentoAtuacaoSiope, FormaTexto::CodigoOuVazio);
}
void putCategoriaSiope(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriaSiope, FormaTexto::CodigoOuVazio);
}
void putQualificacaoSiope(rtl::TStringList& items) {
  adicionarLinhas(items, k_putQualificacaoSiope, FormaTexto::CodigoOuVazio);
}
void putQualificacaoSiope30(rtl::TStringList& items) {
  adicionarLinhas(items, k_putQualificacaoSiope30, FormaTexto::CodigoOuVazio);
}
void putHipoteseTrabTremp(rtl::TStringList& items) {
  adicionarLinhas(items, k_putHipoteseTrabTremp, FormaTexto::CodigoNome);
}
void putTipoIncContratoTemp(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoIncContratoTemp, FormaTexto::CodigoOuVazio);
}
void putIndLocalContratoIntermitente(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIndLocalContratoIntermitente, FormaTexto::CodigoNome);
}
void putCodigoIncidenciaeSocialPrevidencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCodigoIncidenciaeSocialPrevidencia, FormaTexto::CodigoNome);
}
void putSefipCodigoPagamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSefipCodigoPagamento, FormaTexto::CodigoNome);
}
void putReceitasPrevidenciarias(rtl::TStringList& items) {
  adicionarLinhas(items, k_putReceitasPrevidenciarias, FormaTexto::CodigoNome);
}
void putAtoPessoal(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAtoPessoal, FormaTexto::CodigoNome);
}
void putAtoPessoal2017(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAtoPessoal2017, FormaTexto::CodigoNome);
}
void putCodigoIncidenciaeSocialIRRF(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCodigoIncidenciaeSocialIRRF, FormaTexto::CodigoNome);
}

}  // namespace kelpo::ui
